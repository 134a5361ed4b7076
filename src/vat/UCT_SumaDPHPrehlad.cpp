/*
 * Lists the VAT records in a grid with totals under the amount columns and starts the closing of a
 * VAT period and its cancel. The constructor describes the columns and ties both functions to
 * their numbers. Each function reads its own dialog through frmParam and hands the period shown
 * there to TUCT_UzavierkaDPH, which runs the transaction and reports the outcome.
 */
#include "vat/UCT_SumaDPHPrehlad.h"

#include "accounting/closing/FNC_UzavDanObdForm.h"
#include "accounting/closing/FNC_ZrusDanObdForm.h"
#include "accounting/documents/UCT_SumaDPHZaznam.h"
#include "system/ui/overview/SYS_Grid.h"

#include "vat/UCT_UzavierkaDPH.h"

#include <QAction>
#include <QCheckBox>

TUCT_SumaDPHPrehlad::TUCT_SumaDPHPrehlad() {
  Vytvor(TUCT_SumaDPHZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70)
             .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Doklad"), 100)
             .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("Riadok"), 50)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("zaklad"), QStringLiteral("Základ"), 90)
             .Suma()
             .Zoznam(QStringLiteral("zaklad_cm"), QStringLiteral("Základ (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("dph"), QStringLiteral("DPH"), 90)
             .Suma()
             .Zoznam(QStringLiteral("dph_cm"), QStringLiteral("DPH (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("upr_dph"), QStringLiteral("Upravená DPH"), 90)
             .Suma()
             .Zoznam(QStringLiteral("upr_dph_cm"), QStringLiteral("Upravená DPH (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("dph_mesiac"), QStringLiteral("Obdobie"), 60)
             .Zoznam(QStringLiteral("dph_rok"), QStringLiteral("Rok"), 50)
             .Zoznam(QStringLiteral("opravne"), QStringLiteral("Opravné"), 60)
             .Zoznam(QStringLiteral("strana"), QStringLiteral("Strana"), 60));
  // The overview enables its menu by the rights; hidden these stay out of reach.
  mniNovy->setVisible(false);
  mniVymaz->setVisible(false);
  RegisterFunkcia(46, [this] { FUzavierkaDPH(); });
  RegisterFunkcia(109, [this] { FZrusenieUzavierkyDPH(); });
}

void TUCT_SumaDPHPrehlad::FUzavierkaDPH() {
  // The cast to a reference throws std::bad_cast when frmParam holds another dialog, so function
  // 46 must be run with this one.
  const auto& d = dynamic_cast<const TFNC_UzavDanObdForm&>(*frmParam);
  // The dialog offers only the switch to the other kind.
  const bool bZmena = d.bMesiac ? d.CheckRok->isChecked() : d.CheckMes->isChecked();
  // For a monthly payer in period 3, a ticked CheckRok closes March and opens 204, unticked it
  // opens 4. The result can be dropped because Uzavri reports success and failure itself.
  TUCT_UzavierkaDPH::Uzavri(d.nDanObd, bZmena);
}

void TUCT_SumaDPHPrehlad::FZrusenieUzavierkyDPH() {
  // The period goes along so that Zrus can refuse when the year row no longer holds the one the
  // user saw.
  TUCT_UzavierkaDPH::Zrus(dynamic_cast<const TFNC_ZrusDanObdForm&>(*frmParam).nDanObd);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_SumaDPHPrehlad);
