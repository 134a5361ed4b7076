// The take-over of open journal lines into the general ledger (default 100 000
// lines on 40 accounts, one kept per document, the sources 2 000 internal
// documents, months 1 to 12), against the bare set-based SQL that gives the same
// ledger and marks, run first in the same database and rolled back: the times, their
// ratio, and whether both ends agree.
//   bench_prevzatie [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Fills the database before any clock runs, so that both measured ways work on the same open
// lines. Stav() then reduces the outcome of either way to one string that main compares.
struct TSession : TBenchSession {
  explicit TSession(int nRiadkov) {
    // The accounts run from 500001 to 500040, and 500001 alone gets p_doklad 'A'. That flag makes
    // sHoleSql split an account's sums by source document; for the other 39 it puts 0 in doklad.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2025, 'A', '1'), (2026, 'N', '1');"
        "WITH u AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 17, 2026, (500000 + g)::text, 'Účet', 0, 0 FROM generate_series(1, 40) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od, p_doklad) SELECT cislo_subjektu, 2020, "
        "  CASE WHEN refer = '500001' THEN 'A' ELSE 'N' END FROM u;"
        "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 230, 2026, 'ID' || lpad(g::text, 6, '0'), '', 0, 0 FROM generate_series(1, 2000) g;"));
    // Everything in a line follows from its record number, with 1 added because SQL arrays start
    // at 1. Number 85 gets document ID000086, debit account 500006 (85 % 40 = 5), credit account
    // 500003 (85 / 40 = 2 in whole numbers), the sum 0.85 and month 2. The date is the same on
    // every line, so the month must be taken from the column mesiac.
    owner.Exec(QStringLiteral(
                   "WITH u AS (SELECT array_agg(cislo_subjektu ORDER BY refer) AS a FROM ksz.subjekty WHERE zlozka = 17 "
                   "  AND refer ~ '^5000'), "
                   "dk AS (SELECT array_agg(cislo_subjektu ORDER BY refer) AS a FROM ksz.subjekty WHERE zlozka = 230), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 23, 2026, lpad(g::text, 10, '0'), '', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                   "  RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, datum, "
                   "  prevzaty, typ_riadku, mesiac) "
                   "SELECT s.cislo_subjektu, dk.a[1 + s.cislo_subjektu % 2000], 1, u.a[1 + s.cislo_subjektu % 40], "
                   "  u.a[1 + (s.cislo_subjektu / 40) % 40], (s.cislo_subjektu % 9973) / 100.0, DATE '2026-01-05', 'N', "
                   "  'Z', 1 + s.cislo_subjektu % 12 FROM s, u, dk"),
               {{QStringLiteral("n"), nRiadkov}});
    // Gives the planner statistics of the freshly filled tables before either way is timed.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik; ANALYZE ksz.uctovny_rozvrh"));
  }
  // The ledger and the marks, as one text to compare.
  QString Stav() {
    // Reads through the working session's connection because main calls it inside an open
    // transaction, whose changes no other connection sees. The ordering makes the digest
    // independent of how the rows are stored, and coalesce keeps an empty ledger from turning the
    // whole text into null. Of the single months only some are compared; the others count through
    // the totals md and dal.
    return module.SQLConnect
        .Value(QStringLiteral(
            "SELECT md5(coalesce((SELECT string_agg(concat_ws('|', m.ucet, m.doklad, m.md1, m.md6, m.md12, m.dal1, m.dal7, "
            "m.dal12, m.md, m.dal), ',' ORDER BY m.ucet, m.doklad) FROM ksz.msuc m), '') || (SELECT count(*) FROM "
            "ksz.dennik WHERE prevzaty = 'A'))"))
        .toString();
  }
};

// The same end state without the program: sums per account (and document, on the
// account kept per document) and month, one register row and one ledger row per
// sum, the lines marked and their register rows stamped with the change.
const char* const sHoleSql =
    "WITH l AS (SELECT d.* FROM ksz.dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
    "  WHERE s.rok = 2026 AND d.prevzaty = 'N'), "
    "st AS (SELECT x.ucet, CASE WHEN r.p_doklad = 'A' THEN l.prv_doklad ELSE 0 END AS doklad, x.strana, l.mesiac, l.suma "
    "  FROM l CROSS JOIN LATERAL (VALUES ('md', l.md_ucet), ('dal', l.dal_ucet)) x(strana, ucet) "
    "  JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = x.ucet), "
    "k AS (SELECT ucet, doklad, %1, row_number() OVER (ORDER BY ucet, doklad) AS c FROM st GROUP BY ucet, doklad), "
    "z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
    "  SELECT 24, 2026, lpad(c::text, 8, '0'), '', localtimestamp, localtimestamp, 0, 0 FROM k RETURNING cislo_subjektu, refer), "
    "m AS (INSERT INTO ksz.msuc (cislo_subjektu, ucet, utvar, okruh, partner, pracovnik, stroj, skpmat, doklad, md_poc, "
    "  dal_poc, %2, md, dal) SELECT z.cislo_subjektu, k.ucet, 0, 0, 0, 0, 0, 0, k.doklad, 0, 0, %3 "
    "  FROM k JOIN z ON z.refer = lpad(k.c::text, 8, '0') RETURNING 1), "
    "d AS (UPDATE ksz.dennik d SET prevzaty = 'A' FROM l WHERE d.cislo_subjektu = l.cislo_subjektu RETURNING "
    "  d.cislo_subjektu) "
    "UPDATE ksz.subjekty s SET datum_zmeny = localtimestamp, zmenil = 0 FROM d WHERE s.cislo_subjektu = d.cislo_subjektu";

// Writes out the parts of sHoleSql that repeat for each side and month: 24 filtered sums, their 24
// column names, and the 24 values followed by two totals.
QString HoleSql() {
  QStringList aSumy, aStlpce, aHodnoty, aKonecne;
  for (const char* s : {"md", "dal"}) {
    QStringList aStrana{QStringLiteral("0")};
    for (int n = 1; n <= 12; ++n) {
      const QString c = QLatin1String(s) + QString::number(n);
      aSumy << QStringLiteral("sum(suma) FILTER (WHERE strana = '%1' AND mesiac = %2) AS %3").arg(QLatin1String(s)).arg(n).arg(c);
      aStlpce << c;
      aHodnoty << QStringLiteral("k.") + c;
      // A filtered sum without rows is null, and null would swallow the whole total: 10 in month 1
      // and 5 in month 3 give 15 only because the ten empty months count as 0.
      aStrana << QStringLiteral("coalesce(k.%1, 0)").arg(c);
    }
    aKonecne << aStrana.join(QLatin1String(" + "));
  }
  // The totals come last, debit before credit, since the column list of the insert ends with md,
  // dal.
  return QString::fromUtf8(sHoleSql)
      .arg(aSumy.join(QLatin1String(", ")), aStlpce.join(QLatin1String(", ")),
           (aHodnoty + aKonecne).join(QLatin1String(", ")));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 100000;
  try {
    std::printf("take-over: %d open journal lines\n", nRiadkov);
    TSession s(nRiadkov);
    TSYS_Connection& c = s.module.SQLConnect;
    // The transaction lets the bare SQL mark the lines and still leave them open for the
    // take-over.
    c.Begin();
    QElapsedTimer t;
    t.start();
    c.Exec(HoleSql());
    // Read before the rollback, so this time holds the statement without any commit.
    const double nHole = Ms(t);
    // Has to precede the rollback, which removes the ledger rows being described.
    const QString sHole = s.Stav();
    c.Rollback();
    SYS_Error->Reset();
    // Restarts the clock, leaving the digest and the rollback out of the program's time.
    t.start();
    const bool bOk = TUCT_PrevzatiePohybov::Prevezmi({});
    const double nProgram = Ms(t);
    if (!bOk)
      throw EKolmar(QStringLiteral("the take-over failed"));
    std::printf("  %-36s %8.0f ms\n", "bare set-based SQL", nHole);
    // Milliseconds become seconds first: 100 000 lines in 4 000 ms print as 25 000 lines/s.
    std::printf("  %-36s %8.0f ms  %.0f lines/s\n", "take-over (function 5)", nProgram, nRiadkov / (nProgram / 1000.0));
    // The second digest is taken here, after the take-over. A difference shows only as NO in the
    // output; the exit code stays 0.
    std::printf("  ratio to the bare SQL: %.2f; same ledger and marks: %s\n", nProgram / nHole,
                s.Stav() == sHole ? "yes" : "NO");
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_prevzatie: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
