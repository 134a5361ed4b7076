// The movement of an asset card (function 66) of each case on a card with 10
// depreciation rows and 24 archive copies among nKariet cards, its round trips
// (goal: at most 15 a movement, a split at most 10 a row or archive pair); and the
// asset reports over 20 000 and over 200 cards (by default), their statements (a
// fixed number, not one per card) and time per card.
// With $KOLMARX_BENCH_STOPA set, the statements of each card removal by trip go to
// stderr.
//   bench_pohyby_majetku [cards of the large run] [cards of the small run]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchTrips.h"
#include "MajetokBenchSession.h"
#include "assets/movements/MAJ_PohybKarty.h"
#include "assets/reports/REP_MAJKPDanForm.h"
#include "assets/reports/REP_MAJPlanUctOdpForm.h"
#include "assets/reports/REP_MAJPredpokladDanOdpForm.h"
#include "assets/reports/REP_MAJSumarOdbForm.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <cstdio>
#include <optional>
#include <functional>

namespace {

// Reads the literal as UTF-8, which the accented name used for the change of data needs.
QString S(const char* s) { return QString::fromUtf8(s); }

// May 2025 open, department 01 with a rule for every posted kind: "06", "07" post the
// change of price, "08" the residual price, "11" the change of the monthly
// depreciation.
struct TSession : TMajetokBenchSession {
  // Prepares what stays the same for all sizes of the run. The department and the two accounts
  // have to exist before the loop, because each rule row refers to them.
  TSession() {
    Stav("5", "N");
    nOdbor = Odbor01();
    const int nMd = TestUcet(owner, S("551100"), 2020), nDal = TestUcet(owner, S("082100"), 2020);
    // Only the first pair names its type, the others in braces take it over. Every kind gets a
    // rule with the same two accounts, and differs by the item it posts.
    for (const auto& [sTyp, sPolozka] : {std::pair{"06", "04"}, {"07", "04"}, {"08", "03"}, {"11", "06"}, {"04", "01"},
                                         {"02", "01"}, {"09", "01"}, {"05", "01"}}) {
      const int n = owner
                        .Value(S("WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (504, 2025, :t, "
                                 ":t) RETURNING cislo_subjektu) INSERT INTO ksz.maj_pohyby (cislo_subjektu, typ, uctovny, "
                                 "polozka1) SELECT cislo_subjektu, :t, 'A', :pol FROM p RETURNING cislo_subjektu"),
                               {{S("t"), S(sTyp)}, {S("pol"), S(sPolozka)}})
                        .toInt();
      // The number the database gave the movement kind, kept under its code so that Vstup can find
      // it.
      aPohyby[S(sTyp)] = n;
      owner.Exec(S("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (505, 2025, 'R', 'R') "
                   "RETURNING cislo_subjektu) INSERT INTO ksz.maj_uctovanie_pohybov (cislo_subjektu, maj_pohyb, "
                   "maj_odbor, pol1_md, pol1_dal) SELECT cislo_subjektu, :p, :o, :md, :dal FROM s"),
                 {{S("p"), n}, {S("o"), nOdbor}, {S("md"), nMd}, {S("dal"), nDal}});
    }
  }
  // nKariet cards of 10 000.00 at 16.7 %, each with 10 depreciation rows and 24
  // archive copies when bHistoria (else none), registered from 2018 to 2025.
  void Karty(int nKariet, bool bHistoria) {
    // Clears the previous size before the new cards are written. Below, 507 is given to
    // depreciation rows, 508 to cards and 509 to archive copies.
    owner.ExecScript(S("DELETE FROM ksz.subjekty WHERE zlozka IN (506, 507, 508, 509)"));
    // The amounts belong together: four months of 139.20 before the open May make 556.80, and 10
    // 000 less 556.80 leaves 9 443.20. The years run in a cycle by k % 8, so card 7 falls in 2025
    // and card 8 in 2018.
    owner.Exec(S("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 508, 2018 + k % 8, "
                 "'K' || lpad(k::text, 6, '0'), 'Karta ' || k FROM generate_series(1, :n) k RETURNING cislo_subjektu) "
                 "INSERT INTO ksz.maj_karty (cislo_subjektu, odbor, d_uplatnit, d_sposob, d_rok, d_vst_cena, d_opravky, "
                 "  datum_zar, u_sposob, u_sadzba, u_vst_cena, u_opravky, u_od11, u_zost_cena, u_mesacny, kusy, stroj, "
                 "  zv_cena, d_neupl_odp_pouzity) "
                 "SELECT s.cislo_subjektu, :o, 'A', 'O', 2, 10000, 1000, DATE '2025-01-01', 'S', 16.7, 10000, 556.8, 556.8, "
                 "  9443.2, 0, 1, 0, 'N', 'N' FROM s"),
               {{S("n"), nKariet}, {S("o"), nOdbor}});
    // The history is written to one card only, the one with the lowest number, which is also the
    // card that nKarta picks below. The others just make the tables large.
    if (bHistoria) {
      // row_number runs from 1 to 10, so the rows cover the years 2016 to 2025.
      owner.Exec(S("WITH k AS (SELECT cislo_subjektu FROM ksz.maj_karty ORDER BY cislo_subjektu LIMIT 1), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 507, 2025, 'R' || r, 'R' "
                   "FROM generate_series(1, 10) r RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, zaccena, odpis, koncena) "
                   "SELECT s.cislo_subjektu, k.cislo_subjektu, 2015 + row_number() OVER (), 10000, 100, 9900 FROM s, k"));
      // Integer division turns the 24 copies into two full years: row 12 gives December 2023, row
      // 13 January 2024 and row 24 December 2024.
      owner.Exec(S("WITH k AS (SELECT cislo_subjektu FROM ksz.maj_karty ORDER BY cislo_subjektu LIMIT 1), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 509, 2025, 'A' || r, 'A' "
                   "FROM generate_series(1, 24) r RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, u_vst_cena, u_opravky) "
                   "SELECT s.cislo_subjektu, k.cislo_subjektu, 2023 + (row_number() OVER () - 1) / 12, "
                   "1 + (row_number() OVER () - 1) % 12, 10000, 100 FROM s, k"));
    }
    // The card moved is registered in the working year, as a card included in it is.
    owner.ExecScript(S("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = (SELECT min(cislo_subjektu) FROM "
                       "ksz.maj_karty); ANALYZE ksz.subjekty; ANALYZE ksz.maj_karty; ANALYZE ksz.maj_archiv; "
                       "ANALYZE ksz.maj_odpisy; ANALYZE ksz.maj_uctovne_doklady"));
    // Read again on each call, since the cards are new and have other numbers.
    nKarta = owner.Value(S("SELECT min(cislo_subjektu) FROM ksz.maj_karty")).toInt();
  }
  // The fields every movement needs; the caller adds the amounts of its case. A kind the
  // constructor did not create gives 0 for nPohyb, with no error here. The date lies in May 2025,
  // the month the constructor opened.
  TMAJ_VstupPohybu Vstup(const char* sStrana, const char* sTyp) {
    TMAJ_VstupPohybu v;
    v.sStrana = S(sStrana);
    v.nPohyb = aPohyby.value(S(sTyp));
    v.dDatum = QDate(2025, 5, 20);
    return v;
  }
  QHash<QString, int> aPohyby;
  int nOdbor = 0, nKarta = 0;
};

// Only the movement itself is inside the measured call; the input is ready beforehand.
TBenchBeh Pohyb(TSession& s, const TMAJ_VstupPohybu& v) {
  return ZmerajBeh(s.module.SQLConnect, [&] { VytvorPohybKarty(s.nKarta, v); });
}

// All movements go to the same card one after another, and the amounts given to a later one count
// on what the earlier ones left. Changing their order or an amount means working out the following
// inputs again.
void Pohyby(TSession& s, int nKariet) {
  s.Karty(nKariet, true);
  std::printf("function 66 on a card with 10 depreciation rows and 24 archive copies among %d cards\n", nKariet);
  const auto Riadok = [](const char* sPripad, const TBenchBeh& b) {
    std::printf("  %-34s %6.0f ms, %3lld trips (goal: at most 15)\n", sPripad, b.nMs, static_cast<long long>(b.nTrips));
  };
  TMAJ_VstupPohybu v = s.Vstup("Neuctovna", "02");
  v.sNazov = S("Iný názov");
  Riadok("02 change of data:", Pohyb(s, v));
  // A new value from Vstup, so nothing of the previous case's input is carried over. The price
  // rises from 10 000 to 10 500; the new residual prices are 10 500 - 1 000 = 9 500 for tax and 10
  // 500 - 556.80 = 9 943.20 for accounting.
  v = s.Vstup("ZmenaOc", "06");
  v.nSUVst = Currency(10000);
  v.nNDVst = v.nNUVst = Currency(10500);
  v.nNDZost = Currency(9500);
  v.nNUZost = Currency(QStringLiteral("9943.20"));
  v.nUOpr = Currency(QStringLiteral("556.80"));
  Riadok("06 change of price:", Pohyb(s, v));
  // Starts from the price of 10 500 set by the movement before. Ten more of depreciation takes
  // 556.80 to 566.80 and the residual price from 9 943.20 to 9 933.20.
  v = s.Vstup("OpravaOdp", "11");
  v.nOVst = v.nNVst = Currency(10500);
  v.nOOpr = Currency(QStringLiteral("556.80"));
  v.nOZost = Currency(QStringLiteral("9943.20"));
  v.nOOd11 = Currency(QStringLiteral("556.80"));
  v.nNOdpis = v.nRozdiel = Currency(10);
  v.nNOd11 = Currency(QStringLiteral("566.80"));
  v.nNOpr = Currency(QStringLiteral("566.80"));
  v.nNZost = Currency(QStringLiteral("9933.20"));
  Riadok("11 correction:", Pohyb(s, v));
  const TBenchBeh rozdelenie = [&] {
    TMAJ_VstupPohybu w = s.Vstup("NeuctRoz", "04");
    // With a share of 25 the old card's price is the other 75 % of 10 500, which is 7 875.
    w.nPomer = Currency(25);
    w.nVstStara = Currency(7875);
    return Pohyb(s, w);
  }();
  // The divisor 34 is the 10 depreciation rows and 24 archive copies of the card, so 340 trips
  // would come out as 10.0.
  std::printf("  %-34s %6.0f ms, %3lld trips, %.1f a row or archive pair (goal: at most 10)\n", "04 split:",
              rozdelenie.nMs, static_cast<long long>(rozdelenie.nTrips), double(rozdelenie.nTrips) / 34);
  s.owner.Exec(S("UPDATE ksz.maj_karty SET u_mesacny = 0"));
  Riadok("08 retirement:", Pohyb(s, s.Vstup("Vyradenie", "08")));
  // Needs the retirement just before it, which it takes back.
  Riadok("05 undo of the retirement:", Pohyb(s, s.Vstup("ZarNespVyr", "05")));
  // A card wrongly included this year has no archive copy of an earlier year.
  s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.maj_archiv "
                 "WHERE archiv_rok < 2025)"));
  // With $KOLMARX_BENCH_STOPA set, the removal's statements by trip go to stderr.
  QStringList aStopa;
  // Optional, so that the trace exists only when asked for and covers the removal alone. It is
  // declared after the list it is given, so the list outlives it even when the removal throws.
  std::optional<TBenchStopa> stopa;
  if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA"))
    stopa.emplace(s.module.SQLConnect, aStopa);
  Riadok("09 removal of the card:", Pohyb(s, s.Vstup("VyrNespZar", "09")));
  // Ends the trace before its lines are read and printed.
  stopa.reset();
  for (const QString& sRiadok : std::as_const(aStopa))
    std::fprintf(stderr, "%s\n", qPrintable(sRiadok));
}

template <class T>
void Zostava(TSession& s, const char* sNazov, int nKariet) {
  T f;
  f.FormCreate();
  // A report that won't open ends the whole benchmark through main's handler, with exit code 1.
  if (!f.FInit(508, 508))
    throw EKolmar(QStringLiteral("the report refused to open"));
  int nRiadkov = 0;
  // The rows are counted inside the measured call, while creating and opening the dialog stays
  // outside it.
  const TBenchBeh b = ZmerajBeh(s.module.SQLConnect, [&] { nRiadkov = f.Data()->RecordCount(); });
  // The time is divided by the cards but the statements are given as a total, so a fixed number
  // shows as the same figure at both sizes.
  std::printf("  %-34s %6.0f ms, %.3f ms a card, %lld statements, %d rows\n", sNazov, b.nMs, b.nMs / nKariet,
              static_cast<long long>(b.nStatements), nRiadkov);
}

void Zostavy(TSession& s, int nKariet) {
  s.Karty(nKariet, false);
  std::printf("the asset reports over %d cards\n", nKariet);
  Zostava<TREP_MAJPlanUctOdpForm>(s, "plan of accounting depreciation:", nKariet);
  Zostava<TREP_MAJPredpokladDanOdpForm>(s, "forecast of tax depreciation:", nKariet);
  Zostava<TREP_MAJSumarOdbForm>(s, "summary by department:", nKariet);
  // Changed after the three reports above, so within one size only the last report is measured
  // with it. The Stav call after it repeats the constructor's, ahead of the next size.
  s.owner.Exec(S("UPDATE ksz.lokal_param SET danovy_odpis = 'A' WHERE rok = 2025"));
  Zostava<TREP_MAJKPDanForm>(s, "tax depreciation in use:", nKariet);
  s.Stav("5", "N");
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nVela = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int nMalo = argc > 2 ? std::atoi(argv[2]) : 200;
  try {
    TSession s;
    // Each call writes its own cards through Karty, so neither the sizes nor the reports after the
    // movements work on cards an earlier step has changed.
    Pohyby(s, nMalo);
    Pohyby(s, nVela);
    Zostavy(s, nMalo);
    Zostavy(s, nVela);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_pohyby_majetku: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
