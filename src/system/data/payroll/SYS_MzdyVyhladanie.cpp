/*
 * Turns one SQL expression over an employee's contract line or wage-data line into a typed value,
 * and computes average earnings, length of employment and wage totals. The single lookups go
 * through Prva, or straight to Citaj when the key is text; Citaj builds the statement from the
 * fragments of Zdroj and Riadok and keeps the first row. AnoViac asks the same question for many
 * contracts, with the same fragments and row order, so its answers agree with Ano. The static
 * methods have statements of their own. A database exception ends in Hlas, after which the caller
 * gets a neutral result.
 */
#include "system/data/payroll/SYS_MzdyVyhladanie.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Result.h"

#include <algorithm>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Works only inside a catch block: std::current_exception() is empty elsewhere, and the text of
// the failure would be lost.
void Hlas(const QString& sChyba) { SYS_Error->SetFail(FailText(sChyba, ExceptionText(std::current_exception()))); }

// The contract results (class 930) of an employee of kind "001", as the averages
// read them.
const QString sVysledky001 =
    QStringLiteral("FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                   "JOIN ksz.subjekty d ON d.cislo_subjektu = u.druh_ppv "
                   "WHERE u.pracovnik = :pracovnik AND rtrim(d.refer) = '001' ");

// A rate of a period's sums: to four decimals, halves away from zero; 0 without them.
Currency Sadzba(const Currency& nSuma, const Currency& nHodiny) {
  // Zero hours must be caught before the division. For example 1000 over 168 hours gives 5.9524.
  if (nSuma == Currency() || nHodiny == Currency())
    return {};
  return Currency::Divide(nSuma, nHodiny, 4, Currency::TRound::HalfUp);
}

} // namespace

// The caller's condition has to use :kluc, which is bound here with the employee. The fragments go
// in by one arg() call, which replaces all places in a single pass, so a percent sign inside an
// expression is not taken for another place. The ORDER BY makes LIMIT 1 repeatable when the
// employee has several matching lines.
std::optional<TSYS_Result> TSYS_MzdyVyhladanie::Citaj(int nPracovnik, const QString& sPodmienka,
                                                      const QVariant& kluc) const {
  const QString sZdroj = Zdroj();
  const QString sRiadok = Riadok();
  try {
    return Work().Exec(QStringLiteral("SELECT %1 %2 WHERE h.pracovnik = :pracovnik AND %3 "
                                      "ORDER BY h.cislo_subjektu, %4.riadok, %4.cislo_objektu LIMIT 1")
                           .arg(sVyraz, sZdroj, sPodmienka, sRiadok),
                       {{QStringLiteral("pracovnik"), nPracovnik}, {QStringLiteral("kluc"), kluc}});
  } catch (...) {
    Hlas(sChyba);
    // nullopt keeps a failure, already reported, apart from a result without rows; both callers
    // then give the same neutral value for either.
    return std::nullopt;
  }
}

// The member pointer fCitaj fixes T, so one body serves every typed lookup.
template <class T>
T TSYS_MzdyVyhladanie::Prva(int nPracovnik, int nZmluva, T (TSYS_Result::*fCitaj)(int, int) const) const {
  // The contract number is matched on the line that the source reads, hence the alias changes with
  // nZdroj.
  const std::optional<TSYS_Result> r =
      Citaj(nPracovnik, nZdroj == TZdroj::Zmluva ? QStringLiteral("zp.zmluva = :kluc") : QStringLiteral("mp.zmluva = :kluc"),
            nZmluva);
  // The tests run in this order because a cell may be looked at only once there is a result with a
  // row in it.
  return r && r->RowCount() > 0 && !r->IsNull(0, 0) ? ((*r).*fCitaj)(0, 0) : T{};
}

bool TSYS_MzdyVyhladanie::Ano(int nPracovnik, int nZmluva) const {
  return Prva(nPracovnik, nZmluva, &TSYS_Result::AsBoolean);
}
QDate TSYS_MzdyVyhladanie::Datum(int nPracovnik, int nZmluva) const {
  return Prva(nPracovnik, nZmluva, &TSYS_Result::AsDate);
}
Currency TSYS_MzdyVyhladanie::Suma(int nPracovnik, int nZmluva) const {
  return Prva(nPracovnik, nZmluva, &TSYS_Result::AsCurrency);
}
int TSYS_MzdyVyhladanie::Cislo(int nPracovnik, int nZmluva) const {
  return int(Prva(nPracovnik, nZmluva, &TSYS_Result::AsInteger));
}

// The condition names zp, so the object must have been made with TZdroj::Zmluva; the wage-data
// source has no such alias and the statement would fail. Both sides are trimmed and lowered, so
// "ab1 " finds "AB1".
QDate TSYS_MzdyVyhladanie::DatumPodlaIcpv(int nPracovnik, const QString& sIcpv) const {
  const std::optional<TSYS_Result> r = Citaj(nPracovnik, QStringLiteral("lower(rtrim(zp.icpv)) = lower(rtrim(:kluc))"), sIcpv);
  return r && r->RowCount() > 0 && !r->IsNull(0, 0) ? r->AsDate(0, 0) : QDate();
}

// One statement brings five values in one row: base and hours of the quarter, base and hours of
// the twelve months, and the weekly hours. The outer SELECT has no FROM, so that row exists even
// for an employee without results, and the row count needs no test. The two rates are added, not
// averaged, before they are multiplied.
Currency TSYS_MzdyVyhladanie::PriemernyZarobok(int nPracovnik, int nMesiac, int nRok) {
  // The quarter before the month's (the last of the year before for the first) and
  // the twelve months that end with it.
  const int nStvrtrok = std::clamp((nMesiac - 1) / 3, 0, 3);
  // For May 2024 the quarter index is 1, so the quarter is January to March 2024 and the twelve
  // months are April 2023 to March 2024. For February 2024 the index is 0, which gives October to
  // December 2023 and the whole of 2023.
  const int nRokStvrtroka = nStvrtrok == 0 ? nRok - 1 : nRok;
  const int nDo = nStvrtrok == 0 ? 12 : nStvrtrok * 3;
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT (SELECT coalesce(sum(u.zak_nah_1), 0) %1 AND s.rok = :rok AND u.mesiac BETWEEN :od AND :do), "
                       "(SELECT coalesce(sum(u.h_odp), 0) %1 AND s.rok = :rok AND u.mesiac BETWEEN :od AND :do), "
                       "(SELECT coalesce(sum(u.zak_nah_2), 0) %1 AND ((s.rok = :rok_pred AND u.mesiac > :do) OR "
                       "(s.rok = :rok AND u.mesiac <= :do))), "
                       "(SELECT coalesce(sum(u.h_odp), 0) %1 AND ((s.rok = :rok_pred AND u.mesiac > :do) OR "
                       "(s.rok = :rok AND u.mesiac <= :do))), "
                       "(SELECT coalesce(u.uvazok, 0) %1 AND s.rok = :rok AND u.mesiac BETWEEN :od AND :do "
                       "ORDER BY u.mesiac, u.zmluva, u.cislo_subjektu LIMIT 1)")
            .arg(sVysledky001),
        {{QStringLiteral("pracovnik"), nPracovnik},
         {QStringLiteral("rok"), nRokStvrtroka},
         {QStringLiteral("rok_pred"), nRokStvrtroka - 1},
         {QStringLiteral("od"), nDo - 2},
         {QStringLiteral("do"), nDo}});
    const Currency nSadzby = Sadzba(r.AsCurrency(0, 0), r.AsCurrency(0, 1)) + Sadzba(r.AsCurrency(0, 2), r.AsCurrency(0, 3));
    // The sums are coalesced to 0, but this subselect gives NULL when the quarter has no result;
    // the average is 0 then.
    const Currency nUvazok = r.IsNull(0, 4) ? Currency() : r.AsCurrency(0, 4);
    // 4.348214 weeks a month: the product in hundred-millionths of the ten-thousandths,
    // cut off at thousandths, then up to whole cents.
    const __int128 nSucin = __int128(4348214) * nUvazok.Raw() * nSadzby.Raw(); // 10^-14
    // The product needs 128 bits: at 40 weekly hours, rates adding up to more than about 530 would
    // overflow 64.
    const __int128 nTisiciny = nSucin / __int128(100000000000LL);
    // Any thousandth left over lifts the cent, while smaller digits are already gone: 12.3409
    // gives 12.34, but 12.341 gives 12.35. A negative amount moves away from zero likewise.
    const __int128 nCenty = nTisiciny / 10 + (nTisiciny % 10 > 0 ? 1 : 0) - (nTisiciny % 10 < 0 ? 1 : 0);
    return Currency::FromRaw(qint64(nCenty * 100));
  } catch (...) {
    Hlas(QStringLiteral("Chyba pri výpočte priemernej mzdy !"));
    return {};
  }
}

// With nZmluva below 1 the contract number comes from the month's result with the lowest contract
// number. If there is none, the comparison is with NULL, no row matches and the answer is 0.
int TSYS_MzdyVyhladanie::DobaZamestnania(int nPracovnik, int nMesiac, int nRok, int nZmluva) {
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT zp.zac_ppv, zp.ukon_ppv FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka h ON "
                       "h.cislo_subjektu = zp.cislo_subjektu WHERE h.pracovnik = :pracovnik AND zp.zmluva = "
                       "CASE WHEN :zmluva >= 1 THEN :zmluva ELSE (SELECT u.zmluva %1 AND s.rok = :rok AND u.mesiac = "
                       ":mesiac ORDER BY u.zmluva, u.cislo_subjektu LIMIT 1) END "
                       "ORDER BY h.cislo_subjektu, zp.riadok, zp.cislo_objektu LIMIT 1")
            .arg(sVysledky001),
        {{QStringLiteral("pracovnik"), nPracovnik},
         {QStringLiteral("zmluva"), nZmluva},
         {QStringLiteral("rok"), nRok},
         {QStringLiteral("mesiac"), nMesiac}});
    if (r.RowCount() == 0 || r.IsNull(0, 0))
      return 0;
    // A contract without an end date is counted to the first of the asked month.
    const QDate dKoniec = r.IsNull(0, 1) ? QDate(nRok, nMesiac, 1) : r.AsDate(0, 1);
    return GetPocetMesiacov(r.AsDate(0, 0), dKoniec);
  } catch (...) {
    Hlas(QStringLiteral("Chyba pri výpočte doby zamestnania !"));
    return 0;
  }
}

// The vacation balance has its coalesce outside the subselect, so it covers a missing line as well
// as a NULL. The outer sums have no GROUP BY, so exactly one row comes back even without a
// doctor's visit.
TSYS_Connection::TRead TSYS_MzdyVyhladanie::CitanieSumarnych(int nPracovnik, int nZmluva, int nRok, int nMesiac) {
  // The sick-leave days are kept as floating point: each line's sum is taken to
  // four decimals before it is added, so no amount passes through double here.
  return {QStringLiteral(
              "SELECT coalesce((SELECT mp.zostatok FROM ksz.mzd_mzdove_udaje_polozka mp JOIN ksz.mzd_mzdove_udaje_hlavicka h "
              "ON h.cislo_subjektu = mp.cislo_subjektu WHERE h.pracovnik = :pracovnik AND mp.zmluva = :zmluva "
              "ORDER BY h.cislo_subjektu, mp.riadok, mp.cislo_objektu LIMIT 1), 0), "
              "(SELECT coalesce(sum(round((coalesce(p.dni_prac_n, 0) + coalesce(p.dni_prac_v, 0) + "
              "coalesce(p.dni_prac_ost, 0))::numeric, 4)), 0) FROM ksz.mzd_dnp_polozka p JOIN ksz.mzd_dnp_hlavicka h "
              "ON h.cislo_subjektu = p.cislo_subjektu JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
              "WHERE h.pracovnik = :pracovnik AND h.mesiac = :mesiac AND s.rok = :rok), "
              "coalesce(sum(p.dni), 0), coalesce(sum(p.hodiny), 0) FROM ksz.mzd_prijem_polozka p "
              "JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
              "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu JOIN ksz.subjekty dm ON dm.cislo_subjektu = p.dm "
              "WHERE h.pracovnik = :pracovnik AND h.zmluva = :zmluva AND s.rok = :rok AND rtrim(dm.refer) = '253'"),
          {{QStringLiteral("pracovnik"), nPracovnik},
           {QStringLiteral("zmluva"), nZmluva},
           {QStringLiteral("rok"), nRok},
           {QStringLiteral("mesiac"), nMesiac}},
          {},
          {}};
}

// The column order must stay that of the SELECT list in CitanieSumarnych.
TSYS_MzdyVyhladanie::TSumarne TSYS_MzdyVyhladanie::Sumarne(const TSYS_Result& r) {
  return {r.AsCurrency(0, 0), r.AsCurrency(0, 1), r.AsCurrency(0, 2), r.AsCurrency(0, 3)};
}

bool TSYS_MzdyVyhladanie::SumarneHodnoty(int nPracovnik, int nZmluva, int nRok, int nMesiac, Currency& nZostatok,
                                         Currency& nDniPn, Currency& nDniLekar, Currency& nHodinyLekar) {
  try {
    // Everything is read into t first, so an exception leaves the caller's four values untouched.
    const TSumarne t = Sumarne(Work().Exec(CitanieSumarnych(nPracovnik, nZmluva, nRok, nMesiac)));
    nZostatok = t.nZostatok;
    nDniPn = t.nDniPn;
    nDniLekar = t.nDniLekar;
    nHodinyLekar = t.nHodinyLekar;
    return true;
  } catch (...) {
    Hlas(QStringLiteral("Chyba pri načítaní sumárnych hodnôt !"));
    return false;
  }
}

// For example 1234560008 passes, as 123456 + 8 = 123464 = 11 * 11224. The digits are compared with
// 0 to 9 directly, so digits of other scripts fail and both conversions below succeed.
bool TSYS_MzdyVyhladanie::PlatneRodneCislo(const QString& sRodneCislo) {
  if (sRodneCislo.size() != 10)
    return false;
  for (const QChar c : sRodneCislo)
    if (c < u'0' || c > u'9')
      return false;
  return (sRodneCislo.left(6).toLongLong() + sRodneCislo.mid(6).toLongLong()) % 11 == 0;
}

// ---- one fact of many contracts at once

QHash<QPair<int, int>, bool> TSYS_MzdyVyhladanie::AnoViac(const QList<QPair<int, int>>& aZmluvy) const {
  QHash<QPair<int, int>, bool> a;
  QList<int> aPracovnici, aCisla;
  for (const QPair<int, int>& z : aZmluvy) {
    // Presetting false gives every asked contract an entry, even if no row comes back for it.
    a.insert(z, false);
    // The arrays must stay in step, as unnest pairs them by position: (7, 1) and (9, 2) become
    // {7,9} and {1,2}, which never asks for (7, 2).
    aPracovnici << z.first;
    aCisla << z.second;
  }
  if (aZmluvy.isEmpty())
    return a;
  const QString sZdroj = Zdroj();
  const QString sRiadok = Riadok();
  try {
    // Each contract's first row, as the lookup of one takes it.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT DISTINCT ON (h.pracovnik, %3.zmluva) h.pracovnik, %3.zmluva, %1 %2"
                       "WHERE (h.pracovnik, %3.zmluva) IN (SELECT * FROM unnest(CAST(:pracovnici AS integer[]), "
                       "CAST(:zmluvy AS integer[]))) "
                       "ORDER BY h.pracovnik, %3.zmluva, h.cislo_subjektu, %3.riadok, %3.cislo_objektu")
            .arg(sVyraz, sZdroj, sRiadok),
        {{QStringLiteral("pracovnici"), IntArrayToSQLArray(aPracovnici)},
         {QStringLiteral("zmluvy"), IntArrayToSQLArray(aCisla)}});
    for (int i = 0; i < r.RowCount(); ++i)
      a.insert({int(r.AsInteger(i, 0)), int(r.AsInteger(i, 1))}, !r.IsNull(i, 2) && r.AsBoolean(i, 2));
  } catch (...) {
    Hlas(sChyba);
  }
  return a;
}

// The blank at the end of both texts is needed: AnoViac puts WHERE directly after them. The LEFT
// JOIN keeps a contract line whose kind has no register row.
QString TSYS_MzdyVyhladanie::Zdroj() const {
  return nZdroj == TZdroj::Zmluva
             ? QStringLiteral("FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka h ON h.cislo_subjektu = "
                              "zp.cislo_subjektu LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv ")
             : QStringLiteral("FROM ksz.mzd_mzdove_udaje_polozka mp JOIN ksz.mzd_mzdove_udaje_hlavicka h ON "
                              "h.cislo_subjektu = mp.cislo_subjektu ");
}

// Must name the alias that Zdroj gives the line for the same source.
QString TSYS_MzdyVyhladanie::Riadok() const { return nZdroj == TZdroj::Zmluva ? QStringLiteral("zp") : QStringLiteral("mp"); }
