/*
 * Lists the provided class under supplier captions and binds its function number to
 * SpustiSamozdanenie, which receives this overview itself; the rest comes from the base overview.
 */
#include "money/advances/UCT_PosPredPrehlad.h"

#include "accounting/documents/UCT_Samozdanenie.h"
#include "money/advances/UCT_PreddavokZaznam.h"

TUCT_PosPredPrehlad::TUCT_PosPredPrehlad()
    : TUCT_PreddavokPrehlad(TUCT_PreddavokZaznam::nTriedaPoskytnutej, QStringLiteral("Dodávateľ"),
                            QStringLiteral("Názov dodávateľa")) {
  RegisterFunkcia(nFunkciaSamozdanenie, [this] { FSamozdanenie(); });
}

void TUCT_PosPredPrehlad::FSamozdanenie() { SpustiSamozdanenie(*this); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_PosPredPrehlad);
