// The year closing of single-entry books (function 83) and the financial statements
// over a client of 2025 with [cards] stock cards, [assets] asset cards with two years
// of depreciation and [lines] journal lines, and again with 100 stock cards: the
// time and the round trips of each, the trips per carried card at both sizes, and the
// four balances at a date against one set-based aggregate of the same sums. Goals:
// each closing item and statement in one statement, at most 10 trips per carried
// card alike at both sizes, the balances within 2x of the aggregate.
//   bench_ju_closing [cards] [assets] [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "accounting/closing/UCT_RocnaUzavierkaJU.h"
#include "accounting/rules/UCT_StavJU.h"
#include "reports/statements/REP_JUVykazy.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// Fills a client's books for 2025, runs the year closing over them and relates its round trips to
// the stock cards found in 2026 afterwards. Uzavierka builds a TSession, whose constructor writes
// all rows and sets the year in SYS_Global, then on request times the balances and statements, and
// last the closing itself. The closing comes after them because it adds to the books they read.
// main does this once at full size and once with 100 cards, so that trips growing faster or slower
// than the cards become visible.
struct TSession : TBenchSession {
  // The movements and the depreciation are inserted for all cards found in their tables, so the
  // requested counts hold only if those tables start without cards.
  TSession(int nKariet, int nMajetku, int nRiadkov) {
    // arg fills the lowest marker first, so %1 is the cards, %2 the assets and %3 the journal
    // lines, wherever they stand in the text. The modulo signs need the space after them, as "%7"
    // would be read as a marker. Table druhy numbers the kinds from 0, so a remainder by 10 finds
    // one for each journal line. Card 8 opens with 8 % 7 = 1 piece, receives 2 and ends with 3; no
    // card ends below 2. An asset of 1000 with 100 written off in 2024 and in 2025 is left at 800.
    owner.ExecScript(QStringLiteral(
        "DELETE FROM ksz.uzavierky WHERE rok IN (2024, 2025, 2026);"
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2024, 'A', 'N', '99'), (2025, 'N', 'A', '0'), "
        "  (2026, 'N', 'A', '0');"
        "DELETE FROM ksz.lokal_param WHERE rok IN (2025, 2026);"
        "INSERT INTO ksz.lokal_param (rok, danove_obdobie) VALUES (2025, '013'), (2026, '001');"
        "DELETE FROM ksz.ju_pocstav WHERE rok IN (2025, 2026);"
        "INSERT INTO ksz.ju_pocstav (rok, peniaz_ps, banka_ps, zp_ps, uplatnit_odp) VALUES (2025, 500, 2000, 0, 'N'), "
        "  (2026, NULL, NULL, NULL, 'N');"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9501, 'Karty majetku'), (9502, 'Odpisy'), (9506, 'Faktúry');"
        "WITH k AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 50 + g % 2, 0, "
        "  'K' || g, 'Druh ' || g, 0, 0 FROM generate_series(1, 10) g RETURNING cislo_subjektu, zlozka, refer) "
        "INSERT INTO ksz.ju_druhpv (cislo_subjektu, riadvyk, typ) SELECT cislo_subjektu, CASE zlozka WHEN 50 THEN '01' "
        "  ELSE '05' END, CASE zlozka WHEN 50 THEN 'P' ELSE 'V' END FROM k;"
        "CREATE TEMP TABLE druhy AS SELECT row_number() OVER (ORDER BY cislo_subjektu) - 1 AS n, cislo_subjektu "
        "  FROM ksz.subjekty WHERE zlozka IN (50, 51);"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 53, 2025, 'D', 'Riadok', "
        "  0, 0 FROM generate_series(1, %3) RETURNING cislo_subjektu) "
        "INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok, druhpv, pcel, vcel, phot, vban, ppri) "
        "  SELECT s.cislo_subjektu, date '2025-01-01' + (s.cislo_subjektu % 365), 0, 1, "
        "  (SELECT cislo_subjektu FROM druhy WHERE n = s.cislo_subjektu % 10), s.cislo_subjektu % 97, "
        "  s.cislo_subjektu % 89, s.cislo_subjektu % 13, s.cislo_subjektu % 11, 0.01 FROM s;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 55, 2025, "
        "  lpad(g::text, 6, '0'), 'Tovar ' || g, 0, 0 FROM generate_series(1, %1) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, skladpol, mj, datum, cena_ps, stav_ps, cena_ks, stav_ks) "
        "  SELECT cislo_subjektu, '9' || lpad(refer, 9, '0'), 'ks', '2025-01-01', 1.5, refer::int % 7, 1.5, "
        "  refer::int % 7 FROM s;"
        "INSERT INTO ksz.ju_karty_polozka (cislo_subjektu, riadok, datpoh, text_r, druhpoh, jedcena, kusy, zostatok) "
        "  SELECT h.cislo_subjektu, 1, '2025-03-01', 'Príjem', 'P', 1.5, 2, h.stav_ps + 2 FROM ksz.ju_karty_hlavicka h;"
        "UPDATE ksz.ju_karty_hlavicka SET stav_ks = stav_ps + 2;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 9501, 2024, 'M' || g, "
        "  'Stroj', 0, 0 FROM generate_series(1, %2) g RETURNING cislo_subjektu) "
        "INSERT INTO ksz.maj_karty (cislo_subjektu, d_vst_cena) SELECT cislo_subjektu, 1000 FROM s;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 9502, v.r, "
        "  k.cislo_subjektu::text, '', 0, 0 FROM ksz.maj_karty k CROSS JOIN (VALUES (2024), (2025)) v (r) "
        "  RETURNING cislo_subjektu, rok, refer) "
        "INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, odpis) SELECT cislo_subjektu, refer::int, rok, "
        "  100 FROM s;"
        "DROP TABLE druhy")
                         .arg(nKariet)
                         .arg(nMajetku)
                         .arg(nRiadkov));
    // PostgreSQL refuses VACUUM inside a transaction block, and several statements sent as one
    // script can form one, so each table gets its own call. The statistics matter because the
    // tables have just been filled in bulk.
    for (const char* sTabulka : {"ksz.subjekty", "ksz.ju_dennik", "ksz.ju_karty_hlavicka", "ksz.ju_karty_polozka",
                                 "ksz.maj_karty", "ksz.maj_odpisy"})
      owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
    // Global state that outlives this session; it has to be set before the balances, statements
    // and closing are called.
    SYS_Global->sRok = QStringLiteral("2025");
  }
  // The constructor writes stock cards under 2025 only, so the cards of 2026 are those the closing
  // carried over.
  qint64 Karty2026() {
    return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.ju_karty_hlavicka h JOIN ksz.subjekty s USING "
                                      "(cislo_subjektu) WHERE s.rok = 2026"))
        .toLongLong();
  }
};

// nKariet is the divisor of the trips per card, so main rejects a result where it is still 0.
struct TVysledok {
  double nMs = 0;
  qint64 nTrips = 0, nKariet = 0;
};

// The closing of 2025 with nKariet stock cards: its time, its trips and the cards of 2026.
TVysledok Uzavierka(int nKariet, int nMajetku, int nRiadkov, double* pBalances = nullptr, double* pAggregate = nullptr) {
  TSession session(nKariet, nMajetku, nRiadkov);
  // The two pointers go together: pAggregate is written in this branch without a test of its own.
  if (pBalances) {
    // The four balances at the year's end as the statements ask them, against one
    // aggregate of the same sums.
    const QDate d(2025, 12, 31);
    // This clock belongs to the block; the closing below starts another one.
    QElapsedTimer t;
    t.start();
    // Receives a result of GetHodnotaDM that is not used further, since only the time of the four
    // calls matters.
    Currency n;
    GetHodnotaDM(d, n);
    GetObratyJUDennika(d);
    GetNeuhradenePohladavky(d);
    GetNeuhradeneZavazky(d);
    *pBalances = Ms(t);
    // Restarted so that the aggregate is timed alone. Its journal condition, datum before the day
    // after :d, takes in the whole of 31 December.
    t.restart();
    // The same sums with the same conditions, in one statement.
    session.module.SQLConnect.Exec(
        QStringLiteral(
            "SELECT (SELECT coalesce(sum(coalesce(k.d_vst_cena, 0) - coalesce(o.odpis, 0)), 0) FROM ksz.maj_karty k "
            "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu LEFT JOIN (SELECT karta, sum(odpis) AS odpis "
            "FROM ksz.maj_odpisy WHERE rok_vypoctu <= 2025 GROUP BY karta) o ON o.karta = k.cislo_subjektu "
            "WHERE s.rok <= 2025 AND (k.datum_vyr IS NULL OR k.datum_vyr > :d)), "
            "(SELECT row(sum(d.phot), sum(d.vhot), sum(d.pban), sum(d.vban), sum(d.ppri), sum(d.vpri), sum(d.uver)) "
            "FROM ksz.ju_dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
            "WHERE s.rok = 2025 AND d.datum < CAST(:d AS date) + 1), "
            "(SELECT sum(neuhr_suma) FROM ksz.pohladavky_hlavicka WHERE d_vyhotovenia <= :d), "
            "(SELECT sum(neuhr_suma) FROM ksz.zavazky_hlavicka WHERE d_evidencie <= :d)"),
        {{QStringLiteral("d"), d}});
    *pAggregate = Ms(t);
    // The statements are timed apart from both balances and aggregate, and their time is printed
    // here instead of being returned.
    t.restart();
    const aCurrency aPrijmy = PrijmyVydavkyJU(d, true);
    aCurrency aZ, aK;
    MajetokZavazkyJU(d, {}, aZ, aK);
    std::printf("  statements at 31.12.2025: %.1f ms (income line 1 %s)\n", Ms(t), qPrintable(aPrijmy[1].ToNumeric()));
  }
  // Clears what the calls so far may have left in the shared error object before the closing
  // begins.
  SYS_Error->Reset();
  // Created only now, so the trips of the balances and statements are not charged to the closing.
  const TBenchTrips trips(session.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  if (!TUCT_RocnaUzavierkaJU::FRocnaUzavierkaJU(0, false))
    throw EKolmar(QStringLiteral("the closing failed"));
  // Values in braces are evaluated from left to right, so the time and the trips are taken before
  // the cards are counted.
  return {Ms(t), trips.Trips(), session.Karty2026()};
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nKariet = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nMajetku = argc > 2 ? std::atoi(argv[2]) : 2000;
  const int nRiadkov = argc > 3 ? std::atoi(argv[3]) : 500000;
  try {
    std::printf("single-entry year closing, %d stock cards, %d asset cards, %d journal lines:\n", nKariet, nMajetku,
                nRiadkov);
    // Filled through the pointers by the large run; the small one passes none and skips the
    // balances.
    double nBalances = 0, nAggregate = 0;
    const TVysledok velka = Uzavierka(nKariet, nMajetku, nRiadkov, &nBalances, &nAggregate);
    std::printf("  balances at a date: %.1f ms, one aggregate %.1f ms, ratio %.2fx (goal: within 2x)\n", nBalances,
                nAggregate, nBalances / nAggregate);
    // Assets and journal lines stay the same, so only the number of stock cards differs. Trips
    // that do not depend on the cards weigh more here: 200 of them add 2.00 per card at 100 cards,
    // but 0.02 at 10 000.
    const TVysledok mala = Uzavierka(100, nMajetku, nRiadkov);
    for (const auto& [sNazov, v] : {std::pair{"large", velka}, std::pair{"100 cards", mala}}) {
      // Guards the division below and stops a closing that reported success without carrying a
      // card.
      if (v.nKariet == 0)
        throw EKolmar(QStringLiteral("no card carried"));
      std::printf("  closing (%s): %.1f ms, %lld trips, %lld cards carried, %.2f trips per card (goal: at most 10)\n",
                  sNazov, v.nMs, v.nTrips, v.nKariet, double(v.nTrips) / double(v.nKariet));
    }
  } catch (const EKolmar& e) {
    // Reached when a closing fails or carries no card; figures outside the goals are just printed
    // and leave the result at 0.
    std::fprintf(stderr, "bench_ju_closing: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
