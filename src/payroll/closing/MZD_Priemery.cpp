/*
 * Works out the average hourly earnings from pay summed over two periods and writes them to the
 * wage-data lines. Prepocet gets the periods from Obdobia, resets the lines and calls Zapis once
 * per kind of income; the first call sets priem_hod_mzda and the second adds to it, so their order
 * matters. Zapis reads its sums through Sumy and leaves the arithmetic to Priemer. Obdobia and
 * Priemer use no database and depend only on their arguments.
 */
#include "payroll/closing/MZD_Priemery.h"

#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

// The computed pay of the months from dOd to dDo by employee and contract, with the
// employee's wage-data header: the sums of sZaklad, the worked days and hours, the
// groups whose base is not 0.
TSYS_Result Sumy(const char* sZaklad, const QDate& dOd, const QDate& dDo) {
  // Year and month are joined into one number so that BETWEEN works across a change of year: April
  // 2023 to March 2024 becomes 202304 to 202403. The base column is put in as text because a
  // column name cannot be a bound parameter; it must therefore come from a literal in the code, as
  // it does in Prepocet.
  return Spojenie().Exec(
      S("SELECT u.pracovnik, u.zmluva, mh.cislo_subjektu AS id_mzdy, sum(coalesce(u.%1, 0)) AS zaklad, "
        "sum(coalesce(u.d_odp, 0)) AS dni, sum(coalesce(u.h_odp, 0)) AS hodiny "
        "FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
        "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = u.pracovnik "
        "WHERE s.rok * 100 + u.mesiac BETWEEN :od AND :do "
        "GROUP BY u.pracovnik, u.zmluva, mh.cislo_subjektu HAVING sum(coalesce(u.%1, 0)) <> 0 "
        "ORDER BY u.pracovnik, u.zmluva, mh.cislo_subjektu")
          .arg(QLatin1String(sZaklad)),
      {{S("od"), dOd.year() * 100 + dOd.month()}, {S("do"), dDo.year() * 100 + dDo.month()}});
}

// One income's columns of the wage-data lines written from the sums of its period.
void Zapis(const char* sZaklad, const char* sPredpona, const QDate& dOd, const QDate& dDo, bool bHodiny,
           const Currency& nTyzUvazok, bool bPripocitaj) {
  const TSYS_Result r = Sumy(sZaklad, dOd, dDo);
  TSYS_Teplomer::Pozicia(1);
  for (int i = 0; i < r.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, r.RowCount());
    // The columns are read by position in the select list of Sumy: 0 employee, 1 contract, 2
    // wage-data header, 3 base, 4 days, 5 hours. A change there must be followed here.
    const int nPracovnik = int(r.AsInteger(i, 0)), nZmluva = int(r.AsInteger(i, 1));
    const Currency nZaklad = r.AsCurrency(i, 3), nDni = r.AsCurrency(i, 4), nHodiny = r.AsCurrency(i, 5);
    // The contract's weekly hours matter only when calculating by days, so the lookup is skipped
    // for hours. A contract with 0 weekly hours falls back to the general TYZ_UVAZOK.
    Currency nUvazok = bHodiny ? Currency() : GetUvazok(nPracovnik, nZmluva);
    if (nUvazok == Currency())
      nUvazok = nTyzUvazok;
    const Currency nPriemer = TMZD_Priemery::Priemer(nZaklad, nDni, nHodiny, bHodiny, nUvazok);
    // The prefix selects the group of columns, ob or os. With bPripocitaj the average is added to
    // the stored one, otherwise it replaces it; the base, days, hours and dates are replaced in
    // both cases.
    Spojenie().Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET %1_zaklad = round(:z, 2), %1_dni = round(:d, 2), "
                      "%1_hodiny = round(:h, 2), %1_od = :od, %1_do = :do, priem_hod_mzda = %2 :p "
                      "WHERE cislo_subjektu = :m AND zmluva = :zm")
                        .arg(QLatin1String(sPredpona), bPripocitaj ? S("coalesce(priem_hod_mzda, 0) +") : QString()),
                    {{S("z"), QVariant::fromValue(nZaklad)}, {S("d"), QVariant::fromValue(nDni)},
                     {S("h"), QVariant::fromValue(nHodiny)}, {S("od"), dOd}, {S("do"), dDo},
                     {S("p"), QVariant::fromValue(nPriemer)}, {S("m"), int(r.AsInteger(i, 2))}, {S("zm"), nZmluva}});
  }
}

void Prepocet(int nRok, int nMesiac, bool bHodiny) {
  const TMZD_Priemery::TObdobia o = TMZD_Priemery::Obdobia(nRok, nMesiac);
  const Currency nTyzUvazok = GetMzdyVarN(S("TYZ_UVAZOK"));
  // The lines of every contract that ever had a base start anew, so that a run
  // again gives the same.
  Spojenie().Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka p SET ob_zaklad = 0, ob_dni = 0, ob_hodiny = 0, os_zaklad = 0, "
                    "os_dni = 0, os_hodiny = 0, priem_hod_mzda = 0, ob_od = NULL, ob_do = NULL, os_od = NULL, os_do = NULL "
                    "FROM (SELECT mh.cislo_subjektu, u.zmluva FROM ksz.mzd_uvazok u "
                    "JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = u.pracovnik GROUP BY mh.cislo_subjektu, u.zmluva "
                    "HAVING sum(coalesce(u.zak_nah_1, 0)) <> 0 OR sum(coalesce(u.zak_nah_2, 0)) <> 0) g "
                    "WHERE p.cislo_subjektu = g.cislo_subjektu AND p.zmluva = g.zmluva"));
  // This call has to come first, since it overwrites priem_hod_mzda. If it gives 8.5 and the next
  // one 0.4, the line ends with 8.9.
  Zapis("zak_nah_1", "ob", o.dObOd, o.dObDo, bHodiny, nTyzUvazok, false);
  Zapis("zak_nah_2", "os", o.dOsOd, o.dOsDo, bHodiny, nTyzUvazok, true);
}

} // namespace

TMZD_Priemery::TObdobia TMZD_Priemery::Obdobia(int nRok, int nMesiac) {
  // The quarter before the month's; January to March take the previous year's last.
  const int nStvrtrok = (nMesiac - 1) / 3;
  // For May 2024 nStvrtrok is 1 and the quarter runs from 1 January to 31 March 2024. For February
  // 2024 it is 0, which gives 1 October to 31 December 2023.
  const QDate dObOd = nStvrtrok == 0 ? QDate(nRok - 1, 10, 1) : QDate(nRok, 3 * (nStvrtrok - 1) + 1, 1);
  const QDate dObDo = dObOd.addMonths(3).addDays(-1);
  // The day is added before going back twelve months so that the longer period starts on the first
  // of a month: 31 March 2024 becomes 1 April 2024, then 1 April 2023.
  return {dObOd, dObDo, dObDo.addDays(1).addMonths(-12), dObDo};
}

Currency TMZD_Priemery::Priemer(const Currency& nZaklad, const Currency& nDni, const Currency& nHodiny, bool bHodiny,
                                const Currency& nUvazok) {
  if (nZaklad == Currency())
    return {};
  // Zero hours give a zero average instead of a division by zero. This branch rounds half up and
  // the one by days half to even, so the two are not interchangeable in the fourth decimal place.
  if (bHodiny)
    return nHodiny == Currency() ? Currency() : Currency::Divide(nZaklad, nHodiny, 4, Currency::TRound::HalfUp);
  // A day counts as a fifth of the weekly hours, so the average is 5 * base / (days * weekly
  // hours). A base of 1200 over 20 days at 40 hours a week gives 6000 / 800 = 7.5.
  const Currency nCas = nDni * nUvazok;
  return nCas == Currency() ? Currency() : Currency::MultiplyDivide(Currency(5), nZaklad, nCas, 4, Currency::TRound::HalfEven);
}

// The callback captures the parameters by reference, so it must not be kept and run after this
// method has returned.
bool TMZD_Priemery::Prepocitaj(int nRok, int nMesiac, bool bHodiny) {
  return TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(73),
                                   {S("Zahájenie prepočtu priemerov ..."), S("Prepočet priemerov bol úspešne vykonaný !"),
                                    S("Prepočet priemerov nebol úspešný !"), S("Prepočet priemerov ...")},
                                   {0, nRok}, [&] { Prepocet(nRok, nMesiac, bHodiny); });
}
