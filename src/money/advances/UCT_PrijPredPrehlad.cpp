/*
 * Sets up the shared overview for received advances and adds two functions to it, one for the EC
 * sales list and one that starts the exchange of tax documents.
 */
#include "money/advances/UCT_PrijPredPrehlad.h"

#include "accounting/documents/UCT_SuhrnnyVykaz.h"
#include "accounting/documents/UCT_VymenaDokladov.h"
#include "money/advances/UCT_PreddavokZaznam.h"

TUCT_PrijPredPrehlad::TUCT_PrijPredPrehlad()
    : TUCT_PreddavokPrehlad(TUCT_PreddavokZaznam::nTriedaPrijatej, QStringLiteral("Odberateľ"),
                            QStringLiteral("Názov odberateľa")) {
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
  // The exchange kind's enum value doubles as the function number, so it must not collide with 84.
  RegisterFunkcia(int(TUCT_VymenaDokladov::TDruh::DanoveDoklady),
                  [this] { TUCT_VymenaDokladov::Spusti(*this, TUCT_VymenaDokladov::TDruh::DanoveDoklady); });
}

// value(0) gives a default element when nothing is marked, where plain indexing would run out of
// range.
void TUCT_PrijPredPrehlad::FSuhrnnyVykaz() { SpustiSuhrnnyVykaz(frmParam.get(), aSubjekty.value(0)); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_PrijPredPrehlad);
