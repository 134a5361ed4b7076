// Steps 3 to 6 of the annual closing of a year whose ledger holds 50 000 rows of a
// customers account kept per partner and per invoice (default), each a step of its
// own as the user runs them: the time of each step, their total, and the ratio to
// the bare SQL that writes the same rows of the following year (one statement
// making the register rows and the opening balances). Goal: under 90 s, within 3x.
//   bench_closing [rows]
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchDatabase.h"
#include "accounting/closing/UCT_RocnaUzavierka.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// The constructor builds the ledger of 2026 once, and both measurements read it. BareSql writes
// its rows of 2027 and removes them again; the closing steps then write theirs, which Riadkov2027
// counts. BareSql has to run before the steps, because its clean-up deletes the ledger rows of
// 2027 no matter who wrote them.
struct TSession : TBenchSession {
  explicit TSession(int nRiadkov) {
    // The receivables by partner and document, the revenues without either.
    owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_doklad = 'A' WHERE cislo_subjektu = :c"),
               {{QStringLiteral("c"), TestUcet(owner, QStringLiteral("311001"), 2000)}});
    // Called for the account it sets up; the result is dropped because the script below finds both
    // accounts by their refer under zlozka 17.
    TestUcet(owner, QStringLiteral("602001"), 2000);
    // Invoice g gets partner P(1 + g % 100) and the amount 10 + (g % 997) * 1.2345, so g = 1 is
    // 11.2345 for P2. RETURNING gives back the new numbers without g, hence the joins through
    // refer. The last ledger row, number %1 + 1, credits 602001 with the sum of all the amounts,
    // so that debit and credit of the year agree.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) VALUES "
        "  (2026, 'N', 'A', '3', 'A', '3', 'A'), (2027, 'N', 'A', '1', 'N', '2', 'N');"
        "INSERT INTO ksz.lokal_param (rok, danove_obdobie) VALUES (2026, '013'), (2027, '001');"
        "INSERT INTO ksz.subjekty (zlozka, refer, nazov, vytvoril, zmenil) "
        "  SELECT 7, 'P' || g, 'Partner ' || g, 0, 0 FROM generate_series(1, 100) g;"
        "CREATE TEMP TABLE f AS SELECT g, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 7 AND refer = "
        "  'P' || (1 + g % 100)) AS partner, 10 + (g % 997) * 1.2345 AS suma FROM generate_series(1, %1) g;"
        "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 5, 2026, 'F' || g, '', 0, 0 FROM f ORDER BY g RETURNING cislo_subjektu, refer), "
        "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 24, 2026, lpad(g::text, 8, '0'), '', 0, 0 FROM f ORDER BY g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.msuc (cislo_subjektu, ucet, partner, doklad, md3, md, dal) "
        "  SELECT s.cislo_subjektu, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '311001'), "
        "  f.partner, d.cislo_subjektu, f.suma, f.suma, 0 FROM f JOIN s ON s.refer = lpad(f.g::text, 8, '0') "
        "  JOIN d ON d.refer = 'F' || f.g;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  VALUES (24, 2026, lpad((%1 + 1)::text, 8, '0'), '', 0, 0) RETURNING cislo_subjektu) "
        "INSERT INTO ksz.msuc (cislo_subjektu, ucet, dal3, md, dal) SELECT s.cislo_subjektu, "
        "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '602001'), "
        "  (SELECT sum(suma) FROM f), 0, (SELECT sum(suma) FROM f) FROM s;"
        "DROP TABLE f")
                         .arg(nRiadkov));
    // The tables have just been filled in bulk, so the planner needs fresh statistics before
    // anything is timed. PostgreSQL refuses VACUUM inside a transaction block, hence one call per
    // table, apart from the script above.
    for (const char* sTabulka : {"ksz.subjekty", "ksz.msuc", "ksz.uctovny_rozvrh"})
      owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
    SYS_Global->sRok = QStringLiteral("2026");
  }

  // The same rows of 2027 as the opening writes them, by one bare statement; the
  // time, with the rows removed again afterwards.
  double BareSql() {
    QElapsedTimer t;
    t.start();
    // Balances and new register rows are paired by position: s inserts in the order of poradie, r
    // numbers the returned cislo_subjektu upwards, and USING (poradie) joins the two. This relies
    // on the numbers rising in the order of insertion. The balance b = md - dal lands on one side:
    // 11.2345 gives md 11.2345 and dal 0, while -5 would give md 0 and dal 5.
    owner.Exec(QStringLiteral(
        "WITH n AS (SELECT m.ucet, m.partner, m.doklad, m.md - m.dal AS b, row_number() OVER (ORDER BY m.ucet, "
        "  m.partner, m.doklad) AS poradie FROM ksz.msuc m JOIN ksz.subjekty z ON z.cislo_subjektu = m.cislo_subjektu "
        "  WHERE z.rok = 2026 AND m.doklad IS NOT NULL), "
        "s AS (INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
        "  SELECT 2027, lpad(poradie::text, 8, '0'), '', 24, localtimestamp, localtimestamp, 0, 0 FROM n "
        "  ORDER BY poradie RETURNING cislo_subjektu), "
        "r AS (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) AS poradie FROM s) "
        "INSERT INTO ksz.msuc (cislo_subjektu, ucet, utvar, okruh, pracovnik, stroj, partner, parznak, skpmat, doklad, "
        "  md_poc, dal_poc, md, dal) SELECT r.cislo_subjektu, n.ucet, 0, 0, 0, 0, n.partner, '', 0, n.doklad, "
        "  greatest(n.b, 0), greatest(-n.b, 0), greatest(n.b, 0), greatest(-n.b, 0) FROM n JOIN r USING (poradie)"));
    // Taken before the clean-up, which must not count as writing time.
    const double nMs = Ms(t);
    // The ledger rows go first: they are found through their register rows, and with those deleted
    // the subquery would return nothing.
    owner.ExecScript(QStringLiteral("DELETE FROM ksz.msuc WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM "
                                    "ksz.subjekty WHERE zlozka = 24 AND rok = 2027); "
                                    "DELETE FROM ksz.subjekty WHERE zlozka = 24 AND rok = 2027"));
    owner.ExecScript(QStringLiteral("VACUUM ANALYZE ksz.subjekty"));
    return nMs;
  }
  // The year is read from the register row, so the ledger rows are counted through the join.
  qint64 Riadkov2027() {
    return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.msuc m JOIN ksz.subjekty z ON z.cislo_subjektu = "
                                      "m.cislo_subjektu WHERE z.rok = 2027"))
        .toLongLong();
  }
};

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 50000;
  try {
    TSession session(nRiadkov);
    const double nBare = session.BareSql();
    double nSpolu = 0;
    std::printf("annual closing, steps 3 to 6, on %d per-invoice ledger rows:\n", nRiadkov);
    for (int nKrok = 3; nKrok <= 6; ++nKrok) {
      // Clears what an earlier step may have left in the shared error state, so that each step
      // starts without it.
      SYS_Error->Reset();
      QElapsedTimer t;
      t.start();
      if (!TUCT_RocnaUzavierka::FRocnaUzavierka(nKrok))
        throw EKolmar(QStringLiteral("step %1 failed").arg(nKrok));
      const double nMs = Ms(t);
      nSpolu += nMs;
      std::printf("  step %d: %8.1f ms\n", nKrok, nMs);
    }
    const qint64 nOtvorene = session.Riadkov2027();
    // A short count means that invoices were not carried over one by one, and the times would then
    // describe less work than the bare SQL did. More rows than nRiadkov are accepted.
    if (nOtvorene < nRiadkov)
      throw EKolmar(QStringLiteral("the opening wrote %1 rows of 2027").arg(nOtvorene));
    // The ratio sets all four steps against the single statement: 5000 ms against 2500 ms prints
    // 2.00x. The goals are just printed; missing them does not change the exit code.
    std::printf("total %.1f ms for %lld rows of 2027; bare SQL writing the same rows %.1f ms; ratio %.2fx "
                "(goal: under 90 s, within 3x)\n",
                nSpolu, nOtvorene, nBare, nSpolu / nBare);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_closing: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
