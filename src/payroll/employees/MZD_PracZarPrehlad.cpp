/*
 * Shows one row per employee's contracts header in a grid limited to the working year, and offers
 * the CSV import as its one extra function. The constructor sets the columns and ties the function
 * number to FImportICPV, while FGetFilter supplies the condition that limits the rows.
 */
#include "payroll/employees/MZD_PracZarPrehlad.h"

#include "payroll/employees/FNC_MzdImportIcpvForm.h"
#include "payroll/employees/MZD_ImportIcpv.h"
#include "payroll/employees/MZD_PracZarZaznam.h"
#include "system/core/runtime/SYS_Error.h"

#include <QAction>

TMZD_PracZarPrehlad::TMZD_PracZarPrehlad() {
  Vytvor(TMZD_PracZarZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("pracovnik_refer"), QStringLiteral("Číslo"), 80)
             .Zoznam(QStringLiteral("pracovnik_nazov"), QStringLiteral("Pracovník"), 260)
             .Zoznam(QStringLiteral("neukoncene"), QStringLiteral("Neukon. zml."), 90)
             .Zoznam(QStringLiteral("hlavna"), QStringLiteral("Číslo hlavnej zml."), 110));
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaImportIcpv, [this] { FImportICPV(); });
}

// The text starts with AND because it extends an existing condition. A null rok_vymaz counts as 0,
// not removed; in working year 2024, a removal in 2024 hides the employee and one in 2025 does
// not.
QString TMZD_PracZarPrehlad::FGetFilter() {
  // The employee is in the register of the working year or before, and not removed
  // in it or before.
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.subjekty subprac JOIN ksz.mzd_zakladne_udaje zu ON "
                        "zu.cislo_subjektu = subprac.cislo_subjektu WHERE subprac.cislo_subjektu = "
                        "ksz.mzd_zmluvy_hlavicka.pracovnik AND subprac.rok <= :AKTROK: AND "
                        "(coalesce(zu.rok_vymaz, 0) = 0 OR zu.rok_vymaz > :AKTROK:))");
}

void TMZD_PracZarPrehlad::FImportICPV() {
  auto* pDialog = dynamic_cast<TFNC_MzdImportIcpvForm*>(frmParam.get());
  // The cast gives null both without a dialog and with one of another type, so one test covers
  // both.
  if (!pDialog)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  pDialog->bShowNoError = true;
  TMZD_ImportIcpv::Importuj(pDialog->Subor());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_PracZarPrehlad);
