/*
 * Lists the wage-data headers and offers the recalculation of averages from them. The constructor
 * builds the grid from the header description of TMZD_MzdoveUdajeZaznam and registers the
 * function; FGetFilter narrows the rows to employees of the working year, and FPrepocetPriemerov
 * passes on what the parameter dialog holds.
 */
#include "payroll/MZD_MzdoveUdajePrehlad.h"

#include "payroll/FNC_MzdVypPriemForm.h"
#include "payroll/MZD_MzdoveUdajeZaznam.h"
#include "payroll/MZD_Priemery.h"
#include "system/core/SYS_Error.h"

#include <QRadioButton>

#include <QAction>

TMZD_MzdoveUdajePrehlad::TMZD_MzdoveUdajePrehlad() {
  Vytvor(TMZD_MzdoveUdajeZaznam::PopisHlavicky());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaPriemery, [this] { FPrepocetPriemerov(); });
}

// The text opens with AND, so it can only extend an existing condition. In working year 2024 a
// rok_vymaz of 2025, 0 or NULL keeps the employee, while 2024 drops them.
QString TMZD_MzdoveUdajePrehlad::FGetFilter() {
  // The employee is in the register of the working year or before, and not removed
  // in it or before.
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.subjekty subprac JOIN ksz.mzd_zakladne_udaje zu ON "
                        "zu.cislo_subjektu = subprac.cislo_subjektu WHERE subprac.cislo_subjektu = "
                        "ksz.mzd_mzdove_udaje_hlavicka.pracovnik AND subprac.rok <= :AKTROK: AND "
                        "(coalesce(zu.rok_vymaz, 0) = 0 OR zu.rok_vymaz > :AKTROK:))");
}

void TMZD_MzdoveUdajePrehlad::FPrepocetPriemerov() {
  // The cast gives null for an empty frmParam as well as for a dialog of another type, and both
  // end in SetFail.
  if (const auto* d = dynamic_cast<const TFNC_MzdVypPriemForm*>(frmParam.get()))
    TMZD_Priemery::Prepocitaj(int(d->tblParams.FieldByName(QStringLiteral("ROK")).AsInteger()),
                              int(d->tblParams.FieldByName(QStringLiteral("MESIAC")).AsInteger()), d->rbtHod->isChecked());
  else
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_MzdoveUdajePrehlad);
