/*
 * Turns a month's totals and the rows of the work table into the records of batch 514. The work
 * table must already be filled on the shared connection when Zamestnanci reads it; the result then
 * goes to Davka, which puts its row count into the header and adds a record per row. Davka
 * addresses the columns by position, so the select list of Zamestnanci and the indexes in Davka
 * have to change together. The caller writes the finished batch under the name that Subor gives.
 */
#include "reports/health/REP_MZDZdravPoistDavka.h"

#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/connection/SYS_Result.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString Suma(const Currency& c) { return CurrToStrDot(c, 2); }

// An empty dataset yields empty text, so a year without a configuration or firm row leaves blank
// fields in the batch.
QString Pole(const TSYS_DataSet& q, const char* sPole) {
  return q.IsEmpty() ? QString() : q.FieldByName(S(sPole)).AsString();
}

} // namespace

// Year and month are padded to two digits: kind "O" for March 2024 gives "O5142403.001".
QString TREP_MZDZdravPoistDavka::Subor(const TVykaz& v) {
  const auto dve = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return v.sDruh + S("514") + dve(v.nRok % 100) + dve(v.nMesiac) + S(".001");
}

// The condition on rc also drops the blank rows that fill up the last attachment page, as these
// have just porcis and groupcis. An employee without a birth number is dropped too, so porcis may
// have gaps in the batch.
TSYS_Result TREP_MZDZdravPoistDavka::Zamestnanci() {
  return SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT porcis, rc, dni, sadzba_pod, sadzba_zam, prijem, vym_zaklad, pred_pod, pred_zam_bez_dopoctu, "
        "pred_zam, prijem_pre_odp, prijem_ostatne, odp_zp, oslobodene, refer, nazov FROM %1 "
        "WHERE coalesce(rc, '') <> '' ORDER BY porcis")
          .arg(QLatin1String(TREP_MZDZdravPoistUdaje::sTabulka)));
}

TREP_DavkaZP TREP_MZDZdravPoistDavka::Davka(const TVykaz& v, const TREP_ZdravSumy& s, const TSYS_DataSet& qMzdy,
                                            const TSYS_DataSet& qFirma, const TSYS_Result& r) {
  TREP_DavkaZP d;
  d.Hlavicka(v.sDruh, S("514"), Pole(qFirma, "ico"), v.zp.sPlatitel, v.zp.Identifikator(), v.dVystavenie,
             r.RowCount());
  // Without a configuration row the rate is a default Currency, not a read from an empty dataset.
  const auto sadzba = [&qMzdy](const char* sPole) {
    return Suma(qMzdy.IsEmpty() ? Currency() : qMzdy.FieldByName(S(sPole)).AsCurrency());
  };
  // The period is written as yyyymm, for example 202403, and of the payment date just the day of
  // the month.
  d.Zaznam(S("Zamestnávateľ"),
           QList<TREP_DavkaZP::TPole>{{S("obdobie"), S("%1%2").arg(v.nRok).arg(v.nMesiac, 2, 10, QLatin1Char('0'))},
                                      {S("deň výplaty"), QString::number(v.dVyplata.day())}} +
               TREP_DavkaZP::PoliaZamestnavatela(qFirma, qMzdy, v.zp.sPlatitel, true) +
               QList<TREP_DavkaZP::TPole>{{S("IBAN"), Pole(qMzdy, "iban")}});
  const auto n = [](int i) { return QString::number(i); };
  // The totals in s include the disabled employees, so their share is subtracted for the ordinary
  // fields: with nPoc 10 and nPocI 3 the two counts are 7 and 3. The sum of all advances is taken
  // whole.
  d.Zaznam(S("Súhrn"), {{S("počet poistencov"), n(s.nPri)},
                        {S("sadzba zamestnávateľa"), sadzba("zdrav_zl1")},
                        {S("sadzba zamestnanca"), sadzba("zdrav_zc1")},
                        {S("sadzba zamestnávateľa ZPS"), sadzba("zdrav_zl2")},
                        {S("sadzba zamestnanca ZPS"), sadzba("zdrav_zc2")},
                        {S("počet platiteľov"), n(s.nPoc - s.nPocI)},
                        {S("počet platiteľov ZPS"), n(s.nPocI)},
                        {S("dni"), n(s.nDni - s.nDniI)},
                        {S("dni ZPS"), n(s.nDniI)},
                        {S("príjem"), Suma(s.cHru - s.cHruI)},
                        {S("príjem ZPS"), Suma(s.cHruI)},
                        {S("vymeriavací základ"), Suma(s.cZak - s.cZakI)},
                        {S("vymeriavací základ ZPS"), Suma(s.cZakI)},
                        {S("preddavok zamestnávateľa"), Suma(s.cP - s.cPI)},
                        {S("preddavok zamestnanca"), Suma(s.cZ - s.cZI)},
                        {S("preddavok zamestnávateľa ZPS"), Suma(s.cPI)},
                        {S("preddavok zamestnanca ZPS"), Suma(s.cZI)},
                        {S("preddavky spolu"), Suma(s.cZ + s.cP)},
                        {S("právna forma"), Pole(qMzdy, "pravna_forma").trimmed()},
                        {S("všetci poistenci"), n(s.nVsetci)}});
  const bool bDopocet = v.nRok >= 2023;
  for (int i = 0; i < r.RowCount(); ++i) {
    const auto c = [&r, i](int nStlpec) { return Suma(r.AsCurrency(i, nStlpec)); };
    const Currency cZam = r.AsCurrency(i, 9), cBezDopoctu = r.AsCurrency(i, 8);
    // The employee's advance is column 8, without the top-up, while the joint sum adds column 9,
    // which includes it. With 100 from the employer, 40 without and 45 with the top-up, the fields
    // read 40.00 and 145.00. The last field stays empty but keeps its place in the record.
    QList<TREP_DavkaZP::TPole> a{{S("poradové číslo"), r.AsString(i, 0)},
                                 {S("rodné číslo"), r.AsString(i, 1)},
                                 {S("dni"), QString::number(r.AsInteger(i, 2))},
                                 {S("sadzba zamestnávateľa"), c(3)},
                                 {S("sadzba zamestnanca"), c(4)},
                                 {S("príjem"), c(5)},
                                 {S("vymeriavací základ"), c(6)},
                                 {S("preddavok zamestnávateľa"), c(7)},
                                 {S("preddavok zamestnanca"), c(8)},
                                 {S("preddavky spolu"), Suma(r.AsCurrency(i, 7) + cZam)},
                                 {S("príjem pre odpočítateľnú položku"), c(10)},
                                 {S("ostatné príjmy"), c(11)},
                                 {S("odpočítateľná položka"), c(12)},
                                 {S("oslobodený príjem"), c(13)},
                                 {S("vymeriavací základ pri skrátenej práci"), QString()}};
    if (bDopocet) {
      // Equal amounts mean no top-up and give "1" and a plain "0"; with 45 against 40 the fields
      // are "0" and "5.00".
      a.append({S("bez dopočtu"), cZam == cBezDopoctu ? S("1") : S("0")});
      a.append({S("dopočet"), cZam == cBezDopoctu ? S("0") : Suma(cZam - cBezDopoctu)});
    }
    d.Zaznam(S("Zamestnanec %1 %2").arg(r.AsString(i, 14), r.AsString(i, 15)), a);
  }
  return d;
}
