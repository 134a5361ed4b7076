/*
 * Helper functions shared by certificate reports: they add and check the employee fields of a
 * parameter record, read the main contract, format months and set a page background. They keep no
 * state; a missing employee is reported through SYS_Error, while Pozadie throws.
 */
#include "reports/payroll/REP_MZDPotvrdenie.h"

#include "reports/payroll/REP_MZDParamForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"

#include <QFileInfo>

namespace REP_MZDPotvrdenie {

void PridajPracovnika(TSYS_DataSet& tblParam) {
  tblParam.AddField(QStringLiteral("PRACOVNIK"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("PRACOVNIK_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("PRACOVNIK_NAZOV"), TFieldType::String, 50);
}

bool JePracovnik(const TSYS_DataSet& tblParam) {
  // Zero and negative numbers count as no choice.
  if (tblParam.FieldByName(QStringLiteral("PRACOVNIK")).AsInteger() > 0)
    return true;
  SYS_Error->SetFail(QStringLiteral("Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !"));
  return false;
}

TZmluva HlavnaZmluva(int nPracovnik) {
  // Should several lines be marked as main, the one with the lowest riadok wins.
  const auto q = TREP_MZDParamForm::Otvor(
      QStringLiteral("SELECT zp.zac_ppv, zp.ukon_ppv FROM ksz.mzd_zmluvy_polozka zp "
                     "LEFT JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
                     "WHERE zh.pracovnik = :pracovnik AND zp.hlavna = 'A' ORDER BY zp.riadok LIMIT 1"),
      {{QStringLiteral("pracovnik"), nPracovnik}});
  if (q->Eof())
    return {};
  return {q->FieldByName(QStringLiteral("zac_ppv")).AsDate(), q->FieldByName(QStringLiteral("ukon_ppv")).AsDate()};
}

QString Obdobie(int nMesiac, int nRok) { return QStringLiteral("%1/%2").arg(nMesiac).arg(nRok); }

QString NasledujuciMesiac(int nMesiac, int nRok) {
  // Month 12 of 2024 becomes "1/2025", month 3 becomes "4/2024".
  return nMesiac == 12 ? Obdobie(1, nRok + 1) : Obdobie(nMesiac + 1, nRok);
}

void Pozadie(TSYS_Report& report, int nStrana, const QString& sObrazok) {
  // Pages count from 0, so nStrana 1 needs at least 2 pages, and the message adds 1 to name page
  // 2.
  if (int(report.Pages().size()) <= nStrana)
    throw EKolmar(QStringLiteral("Šablóna zostavy nemá %1. stranu !").arg(nStrana + 1));
  const QString sSubor = SYS_Global->sExePath + QStringLiteral("images/") + sObrazok;
  // Checked before Background is set, so the page stays unchanged when the picture is missing.
  if (!QFileInfo::exists(sSubor))
    throw EKolmar(QStringLiteral("Obrázok tlačiva %1 sa nenašiel !").arg(sSubor));
  report.Pages()[nStrana]->Background = sSubor;
}

} // namespace REP_MZDPotvrdenie
