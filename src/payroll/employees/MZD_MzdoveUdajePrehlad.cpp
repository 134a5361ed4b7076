/*
 * Lists the employees' wage data for the working year and starts three bulk operations over
 * payroll results. The constructor binds each function number to its handler. A handler takes its
 * input from the parameter dialog held in frmParam, recognised by its class, and reports a failure
 * when the dialog is of another kind. Two handlers pass the values on to the recalculation
 * classes, while the insurer correction runs its own UPDATE.
 */
#include "payroll/employees/MZD_MzdoveUdajePrehlad.h"

#include "payroll/employees/FNC_MzdOpravaZPForm.h"
#include "payroll/closing/FNC_MzdVypPriemForm.h"
#include "payroll/closing/FNC_MzdVypTarifForm.h"
#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/employees/MZD_MzdoveUdajeZaznam.h"
#include "payroll/closing/MZD_Priemery.h"
#include "payroll/closing/MZD_TarifyDPN.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QDate>

#include <QRadioButton>

#include <QAction>
#include <QLabel>

TMZD_MzdoveUdajePrehlad::TMZD_MzdoveUdajePrehlad() {
  Vytvor(TMZD_MzdoveUdajeZaznam::PopisHlavicky());
  // New and delete are switched off after Vytvor has built the overview, because these rows live
  // and die with the employees.
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  lblObdobie->move(8, 14);
  RegisterFunkcia(nFunkciaPriemery, [this] { FPrepocetPriemerov(); });
  RegisterFunkcia(nFunkciaOpravaZP, [this] { FOpravaKoduZP(); });
  RegisterFunkcia(nFunkciaTarify, [this] { FPrepocetTarif(); });
}

// The text starts with AND, so it has to follow an existing condition. With working year 2024, an
// employee removed in 2024 is left out, one removed in 2025 still shows, and a null or 0 rok_vymaz
// means not removed.
QString TMZD_MzdoveUdajePrehlad::FGetFilter() {
  // The employee is in the register of the working year or before, and not removed
  // in it or before.
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.subjekty subprac JOIN ksz.mzd_zakladne_udaje zu ON "
                        "zu.cislo_subjektu = subprac.cislo_subjektu WHERE subprac.cislo_subjektu = "
                        "ksz.mzd_mzdove_udaje_hlavicka.pracovnik AND subprac.rok <= :AKTROK: AND "
                        "(coalesce(zu.rok_vymaz, 0) = 0 OR zu.rok_vymaz > :AKTROK:))");
}

// The period caption is set anew before each retrieval, so the label and the rows are refreshed
// together.
bool TMZD_MzdoveUdajePrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

// The cast also yields null when there is no dialog at all, so that case ends in the same failure
// message. The state of rbtHod selects the basis of the recalculation.
void TMZD_MzdoveUdajePrehlad::FPrepocetPriemerov() {
  if (const auto* d = dynamic_cast<const TFNC_MzdVypPriemForm*>(frmParam.get()))
    TMZD_Priemery::Prepocitaj(int(d->tblParams.FieldByName(QStringLiteral("ROK")).AsInteger()),
                              int(d->tblParams.FieldByName(QStringLiteral("MESIAC")).AsInteger()), d->rbtHod->isChecked());
  else
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
}

// Rewrites only the insurer stored in the computed pay of one employee; no amount is recalculated
// here.
void TMZD_MzdoveUdajePrehlad::FOpravaKoduZP() {
  const auto* d = dynamic_cast<const TFNC_MzdOpravaZPForm*>(frmParam.get());
  if (!d) {
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
    return;
  }
  const auto I = [d](const char* s) { return int(d->tblParams.FieldByName(QString::fromLatin1(s)).AsInteger()); };
  // Both limits become the first day of their month because the UPDATE builds the same kind of
  // date from the year and month of each result. BETWEEN includes both ends, so 11/2023 to 2/2024
  // changes four months, across the turn of the year. A start later than the end matches no row.
  const TSYS_Params p{{QStringLiteral("zp"), I("ZP")},
                      {QStringLiteral("p"), I("PRACOVNIK")},
                      {QStringLiteral("od"), QDate(I("ROK_OD"), I("MESIAC_OD"), 1)},
                      {QStringLiteral("do"), QDate(I("ROK_DO"), I("MESIAC_DO"), 1)}};
  TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(nFunkciaOpravaZP),
                            {QStringLiteral("Zahájenie zmeny kódu ZP ..."), QStringLiteral("Zmena kódu ZP bola úspešne vykonaná !"),
                             QStringLiteral("Oprava kódu ZP nebola úspešná !"), {}},
                            {}, [&p] {
                              // The year is held by the subject row and the month by the result,
                              // hence the join to ksz.subjekty. The new code is written whatever
                              // insurer the result had before.
                              SYS_ConnectionForm->SQLConnect.Exec(
                                  QStringLiteral("UPDATE ksz.mzd_vypocet v SET zdr_poist = :zp FROM ksz.subjekty s "
                                                 "WHERE s.cislo_subjektu = v.cislo_subjektu AND v.pracovnik = :p "
                                                 "AND make_date(s.rok, v.mesiac, 1) BETWEEN :od AND :do"),
                                  p);
                            });
}

// Follows the same pattern as the averages; VSETKO is passed on as the switch for recomputing
// lines set by hand as well.
void TMZD_MzdoveUdajePrehlad::FPrepocetTarif() {
  if (const auto* d = dynamic_cast<const TFNC_MzdVypTarifForm*>(frmParam.get()))
    TMZD_TarifyDPN::Prepocitaj(int(d->tblParams.FieldByName(QStringLiteral("ROK")).AsInteger()),
                               int(d->tblParams.FieldByName(QStringLiteral("MESIAC")).AsInteger()),
                               d->tblParams.FieldByName(QStringLiteral("VSETKO")).AsBoolean());
  else
    SYS_Error->SetFail(QStringLiteral("Objekt nie je implementovaný !"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_MzdoveUdajePrehlad);
