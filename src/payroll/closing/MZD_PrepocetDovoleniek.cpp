/*
 * Rebuilds a year's vacation records from the income lines of the months before the payroll month.
 * Prepocet deletes the old records, loads the days and the contract results into hashes, and then
 * walks the contracts once, carrying a balance from month to month. Along the way it updates the
 * months' contract results, creates the new record and, where there is one, updates the wage-data
 * line. Failures leave it as exceptions, through the callback handed to TMZD_FunkciaMiezd::Spusti.
 */
#include "payroll/closing/MZD_PrepocetDovoleniek.h"

#include "payroll/engine/MZD_FunkciaMiezd.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/engine/MZD_UvazokZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Result.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QHash>
#include <array>
#include <utility>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Spojenie() { return SYS_ConnectionForm->SQLConnect; }

// Finds the column by name, so callers do not depend on the order of the select list.
int N(const TSYS_Result& r, int i, const char* sStlpec) { return int(r.AsInteger(i, r.Column(S(sStlpec)))); }

// The days of a month: taken, paid out, cut.
using TDni = std::array<Currency, 3>;
// A contract's months 1 to 12.
using TMesiace = std::array<TDni, 12>;
using TKluc = std::pair<int, int>; // employee, contract
using TVysledok = std::pair<TKluc, int>; // and month

// The days of the income lines of year nRok's months before nMesiac by contract,
// each wage type counted in its kind; the other wage types are left out.
QHash<TKluc, TMesiace> Dni(int nRok, int nMesiac) {
  // The druh values 0, 1 and 2 serve as indexes into TDni, so the CASE and the array's order must
  // change together. ELSE 2 catches just 265 and 266, because the WHERE clause lets no other types
  // through.
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT ph.pracovnik, ph.zmluva, ph.mesiac, CASE WHEN rtrim(dm.refer) IN ('261', '262') THEN 0 "
        "WHEN rtrim(dm.refer) IN ('263', '264') THEN 1 ELSE 2 END AS druh, sum(coalesce(pl.dni, 0)) AS dni "
        "FROM ksz.mzd_prijem_polozka pl JOIN ksz.mzd_prijem_hlavicka ph ON ph.cislo_subjektu = pl.cislo_subjektu "
        "JOIN ksz.subjekty hs ON hs.cislo_subjektu = ph.cislo_subjektu JOIN ksz.subjekty dm ON dm.cislo_subjektu = pl.dm "
        "WHERE hs.rok = :rok AND ph.mesiac >= 1 AND ph.mesiac < :mesiac "
        "AND rtrim(dm.refer) IN ('261', '262', '263', '264', '265', '266') "
        "GROUP BY 1, 2, 3, 4"),
      {{S("rok"), nRok}, {S("mesiac"), nMesiac}});
  QHash<TKluc, TMesiace> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nMes = N(r, i, "mesiac");
    // The query bounds the month from below by 1 but from above only by nMesiac; a month over 12
    // would index past the end of TMesiace.
    if (nMes > 12)
      continue;
    // The contract's entry is created at its first line, and months without lines keep zero days.
    // Two days of type 263 in March, for example, are added at [2][1].
    a[{N(r, i, "pracovnik"), N(r, i, "zmluva")}][nMes - 1][N(r, i, "druh")] += r.AsCurrency(i, r.Column(S("dni")));
  }
  return a;
}

// The contract results of year nRok's months before nMesiac by contract and month:
// the first record of each.
QHash<TVysledok, int> Vysledky(int nRok, int nMesiac) {
  const TSYS_Result r = Spojenie().Exec(
      S("SELECT u.pracovnik, u.zmluva, u.mesiac, min(u.cislo_subjektu) AS cislo FROM ksz.mzd_uvazok u "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu WHERE s.rok = :rok AND u.mesiac < :mesiac "
        "GROUP BY 1, 2, 3"),
      {{S("rok"), nRok}, {S("mesiac"), nMesiac}});
  // The grouping returns one row per key, so insert never replaces an earlier entry.
  QHash<TVysledok, int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.insert({{N(r, i, "pracovnik"), N(r, i, "zmluva")}, N(r, i, "mesiac")}, N(r, i, "cislo"));
  return a;
}

// The contracts that keep a vacation record in year nRok, with their wage-data
// line where they have one. A contract's number is its wage-data line's, which the
// month's results and the income lines are kept by; a contract without a wage-data
// line still gets its record, with no number, no days and nothing carried over.
TSYS_Result Zmluvy(int nRok) {
  // The contract number is selected from mp, not zp, so a null there tells the caller that the
  // wage-data line is missing. An employee with rok_vymaz 2024 is left out of 2024 already, while
  // a contract that ended during 2024 still counts for that year.
  return Spojenie().Exec(
      S("SELECT coalesce(mp.narok, 0) AS narok, coalesce(mp.vlanajsia, 0) AS vlanajsia, z.cislo_subjektu AS pracovnik, "
        "mp.zmluva, mp.cislo_subjektu AS mzdy, mp.riadok "
        "FROM ksz.mzd_zakladne_udaje z JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = z.cislo_subjektu "
        "JOIN ksz.mzd_zmluvy_polozka zp ON zp.cislo_subjektu = zh.cislo_subjektu "
        "LEFT JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = z.cislo_subjektu "
        "LEFT JOIN ksz.mzd_mzdove_udaje_polozka mp ON mp.cislo_subjektu = mh.cislo_subjektu AND mp.zmluva = zp.zmluva "
        "JOIN ksz.subjekty subinter ON subinter.cislo_subjektu = zp.druh_ppv "
        "WHERE (z.rok_vymaz IS NULL OR z.rok_vymaz = 0 OR z.rok_vymaz > :rok) AND rtrim(subinter.refer) IN ('001', '002') "
        "AND (zp.ukon_ppv IS NULL OR extract(year FROM zp.ukon_ppv) >= :rok) "
        "ORDER BY z.cislo_subjektu, mp.zmluva, zp.zmluva, mp.cislo_subjektu, mp.riadok"),
      {{S("rok"), nRok}});
}

// The old records go before the new ones are made, so that a second run does not leave two for one
// contract. The payroll month itself is not counted: in month 5 the months 1 to 4 are, and in
// month 1 none, which leaves the balance at the entitlement plus the carry-over.
void Prepocet(int nRok) {
  const int nMesiac = GetMzdyMesiac();
  const QString sRok = QString::number(nRok);
  const TSYS_Result d = Spojenie().Exec(S("SELECT d.cislo_subjektu FROM ksz.mzd_dovolenka d JOIN ksz.subjekty s "
                                          "ON s.cislo_subjektu = d.cislo_subjektu WHERE s.rok = :rok ORDER BY d.cislo_subjektu"),
                                        {{S("rok"), nRok}});
  QList<int> aDovolenky;
  for (int i = 0; i < d.RowCount(); ++i)
    aDovolenky << int(d.AsInteger(i, 0));
  // A record that cannot go has reported why; the run then ends with its failure.
  if (!aDovolenky.isEmpty() && !DeleteSubjekty(aDovolenky))
    throw EAbort();
  // Both hashes are filled before the loop, so looking up a contract's month needs no query of its
  // own.
  const QHash<TKluc, TMesiace> aDni = Dni(nRok, nMesiac);
  const QHash<TVysledok, int> aVysledky = Vysledky(nRok, nMesiac);
  // One record object of each class serves the whole loop: FRetrieve loads the next contract
  // result into pUvazok, and FReset prepares pDovolenka for the next new record.
  const std::unique_ptr<TSYS_Zaznam> pDovolenka = CreateTriedaZaznam(910);
  const std::unique_ptr<TSYS_Zaznam> pUvazok = CreateTriedaZaznam(TMZD_UvazokZaznam::nTrieda);
  const QString sChybaUvazku = S("Chyba pri aktualizácií dovoleniek vo vypočítaných mzdách !");
  const QString sChyba = S("Chyba pri aktualizácií dovoleniek !");
  const TSYS_Result z = Zmluvy(nRok);
  for (int i = 0; i < z.RowCount(); ++i) {
    TSYS_Teplomer::Pozicia(0, 100, i + 1, z.RowCount());
    const int nPracovnik = N(z, i, "pracovnik"), nZmluva = N(z, i, "zmluva");
    // Whether there is a number is kept in this flag, because nZmluva is a plain int and cannot
    // show a null.
    const bool bZmluva = !z.IsNull(i, z.Column(S("zmluva")));
    const TMesiace m = bZmluva ? aDni.value({nPracovnik, nZmluva}) : TMesiace{};
    // The running balance. With 20 days of entitlement, 5 carried over, and 2 taken and 1 paid out
    // in January, January's result gets 22 and February continues from there.
    Currency nZostatok = z.AsCurrency(i, z.Column(S("narok"))) + z.AsCurrency(i, z.Column(S("vlanajsia")));
    TDni aSpolu;
    for (int nMes = 1; nMes < nMesiac && nMes <= 12; ++nMes) {
      const TDni& dm = m[nMes - 1];
      // Subtracted before the check for a contract result, so a month that has days but no result
      // still lowers the balance of the later months and the totals.
      nZostatok = nZostatok - dm[0] - dm[1] - dm[2];
      for (int k = 0; k < 3; ++k)
        aSpolu[k] += dm[k];
      // The hash gives 0 for a month without a result; such a month is skipped, not treated as an
      // error.
      const int nUvazok = bZmluva ? aVysledky.value({{nPracovnik, nZmluva}, nMes}) : 0;
      if (nUvazok < 1)
        continue;
      if (!pUvazok->FRetrieve(nUvazok))
        throw EKolmar(sChybaUvazku);
      pUvazok->Hlavicka.Edit();
      pUvazok->Pole("d_dov").SetAsCurrency(dm[0]);
      pUvazok->Pole("p_dov").SetAsCurrency(dm[1]);
      pUvazok->Pole("k_dov").SetAsCurrency(dm[2]);
      pUvazok->Pole("z_dov").SetAsCurrency(nZostatok);
      TMZD_PridruzenyZaznam::UlozZKodu(*pUvazok, sChybaUvazku, sRok);
    }
    if (!pDovolenka->FReset(910, sRok))
      throw EKolmar(sChyba);
    pDovolenka->Pole("pracovnik").SetAsInteger(nPracovnik);
    // Without a wage-data line the field stays as FReset left it.
    if (bZmluva)
      pDovolenka->Pole("zmluva").SetAsInteger(nZmluva);
    pDovolenka->Pole("narok").SetAsCurrency(z.AsCurrency(i, z.Column(S("narok"))));
    pDovolenka->Pole("vlanajsia").SetAsCurrency(z.AsCurrency(i, z.Column(S("vlanajsia"))));
    pDovolenka->Pole("cerpanie").SetAsCurrency(aSpolu[0]);
    pDovolenka->Pole("preplatena").SetAsCurrency(aSpolu[1]);
    pDovolenka->Pole("kratenie").SetAsCurrency(aSpolu[2]);
    // The fields m1 to m12 take the days taken only, not those paid out or cut. Months from the
    // payroll month on get 0, because Dni read no lines for them.
    for (int nMes = 1; nMes <= 12; ++nMes)
      pDovolenka->Pole(QByteArray("m").append(QByteArray::number(nMes)).constData()).SetAsCurrency(m[nMes - 1][0]);
    TMZD_PridruzenyZaznam::UlozZKodu(*pDovolenka, sChyba, sRok);
    // The new record is already saved at this point; only the update of the wage-data line is
    // skipped when there is no such line.
    if (z.IsNull(i, z.Column(S("mzdy"))))
      continue;
    // The row needs both keys, since cislo_subjektu is the header's number and its lines share it.
    // Rounding happens here, on the final totals, so no rounding difference builds up from month
    // to month.
    Spojenie().Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET cerpanie = :c, preplatena = :p, kratenie = :k, zostatok = :z "
                      "WHERE cislo_subjektu = :h AND riadok = :r"),
                    {{S("c"), QVariant::fromValue(aSpolu[0].RoundHalfUp(2))},
                     {S("p"), QVariant::fromValue(aSpolu[1].RoundHalfUp(2))},
                     {S("k"), QVariant::fromValue(aSpolu[2].RoundHalfUp(2))},
                     {S("z"), QVariant::fromValue(nZostatok.RoundHalfUp(2))},
                     {S("h"), N(z, i, "mzdy")}, {S("r"), N(z, i, "riadok")}});
  }
}

} // namespace

// Prepocet returns nothing, so an exception is its only way to report a failure to the frame that
// runs it.
bool TMZD_PrepocetDovoleniek::Spusti(int nRok, int nAktMes) {
  return TMZD_FunkciaMiezd::Spusti(TMZD_FunkciaMiezd::Variant(75),
                                   {S("Zahájenie prepočtu dovoleniek ..."), S("Prepočet dovoleniek bol úspešne vykonaný !"),
                                    S("Prepočet dovoleniek nebol úspešný !"), S("Prepočet dovoleniek ...")},
                                   {nAktMes, 0}, [nRok] { Prepocet(nRok); });
}
