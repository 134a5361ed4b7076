/*
 * Supplies payroll status texts, the count of employees without computed pay, and single values of
 * the payroll configuration. The period text comes from the stored variables in SYS_Global, while
 * the count and the configuration are queried on the working connection. Database failures in
 * those two queries do not reach the caller as exceptions: they go to SYS_Error and a neutral
 * value is returned.
 */
#include "system/data/SYS_MzdyRoutines.h"

#include "system/core/SYS_DateRoutines.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_SqlText.h"

QString GetObdobieMiezd() {
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed();
  QString sText = QStringLiteral("Aktuálne obdobie miezd: ") + GetNazovMesiaca(sMesiac.toInt()) +
                  QLatin1Char(' ') + SYS_Global->sRok;
  // The tests run from weakest to strongest, each overwriting the text before it; swapping them
  // would let month 13 hide a closed year.
  if (sMesiac == QLatin1String("13"))
    sText = QStringLiteral("Posledný mesiac miezd je uzavretý.");
  if (SYS_Global->GetUzavVar(QStringLiteral("MZDY")).trimmed() == QLatin1String("A"))
    sText = QStringLiteral("Aktuálne obdobie miezd je uzavreté.");
  return sText;
}

QString NevypocitaneText(int n) {
  if (n <= 0)
    return QString();
  // Slovak needs three forms: 1 takes the singular, 3 the plural "zamestnanci nemajú", and 5 or 21
  // "zamestnancov nemá".
  if (n == 1)
    return QStringLiteral("1 zamestnanec nemá vypočítanú výplatu !");
  if (n <= 4)
    return QString::number(n) + QStringLiteral(" zamestnanci nemajú vypočítanú výplatu !");
  return QString::number(n) + QStringLiteral(" zamestnancov nemá vypočítanú výplatu !");
}

// The contract's start year is compared with the working year: for 2024 a main contract begun in
// 2023 counts, one begun in 2025 does not.
int GetPocetNevypocitanych(bool bSilent) {
  int n = 0;
  try {
    // An employee counts once, however many contract or wage-data lines match.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT count(*) FROM ksz.mzd_zakladne_udaje z "
                       "WHERE z.mz_vyp = 'N' AND EXISTS ("
                       "  SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh "
                       "  JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu AND zp.hlavna = 'A' "
                       "  JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = zh.pracovnik "
                       "  JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu "
                       "    AND mp.zmluva = zp.zmluva AND mp.pocitat_mzdu = 'A' "
                       "  WHERE zh.pracovnik = z.cislo_subjektu AND extract(year FROM zp.zac_ppv) <= :rok)"),
        {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    n = int(r.AsInteger(0, 0));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní nevypočítanej mzdy !"), e.Text()));
    return 0;
  }
  // The count is returned either way, but a reported failure can make an enclosing
  // TSYS_ConnectionForm::End roll back, so pass bSilent when just asking.
  if (n > 0 && !bSilent)
    SYS_Error->SetFail(NevypocitaneText(n));
  return n;
}

QString GetMzdyVarS(const QString& sVariable, const QString& sYear) {
  try {
    // A column name cannot be a bound parameter, so it is put into the text through
    // CheckedIdentifier; the year is bound.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT %1 FROM ksz.mzd_konfig_modul WHERE rok = :rok").arg(CheckedIdentifier(sVariable.toLower())),
        {{QStringLiteral("rok"), (sYear.isEmpty() ? SYS_Global->sRok : sYear).toInt()}});
    return r.RowCount() > 0 ? r.AsString(0, 0).trimmed() : QString();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní konfigurácie miezd \"%1\" !").arg(sVariable), e.Text()));
    return {};
  }
}
