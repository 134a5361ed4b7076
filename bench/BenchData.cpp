/*
 * Fills tables with rows for the benchmarks to read, each computed from its row number by
 * generate_series on the server, so a large set costs only a few statements.
 */
#include "BenchData.h"

const char* const sBenchRowsSelect =
    "SELECT id, refer, nazov, poznamka, stav, suma, dph, datum, splatnost, pocet FROM bench_rows ORDER BY id";

void CreateBenchRows(TSYS_Connection& c, int nRows) {
  c.ExecScript(QStringLiteral(
      "CREATE TABLE bench_rows (id int PRIMARY KEY, refer varchar(30), nazov varchar(100), poznamka text,"
      " stav char(1), suma numeric(19,4), dph numeric(19,4), datum date, splatnost date, pocet int)"));
  // Row 1, for example, gets refer FA00000001, stav R, suma 79.19 - 12345.67 = -12266.48, datum
  // 2020-01-02 and splatnost 2020-01-16.
  c.Exec(QStringLiteral(
             "INSERT INTO bench_rows"
             " SELECT i, 'FA' || lpad(i::text, 8, '0'), 'Odberateľ s.r.o. č. ' || (i * 7919 % 977),"
             " CASE WHEN i % 5 = 0 THEN NULL ELSE 'Faktúra za tovar a služby podľa objednávky ' || i END,"
             " substr('ZRS', i % 3 + 1, 1), s, round(s * 0.2, 4), d,"
             " CASE WHEN i % 3 = 0 THEN NULL ELSE d + 14 END, i % 50"
             " FROM generate_series(1, :n) i,"
             " LATERAL (SELECT ((i::bigint * 7919 % 10000000) / 100.0 - 12345.67)::numeric(19,4) AS s,"
             " date '2020-01-01' + i % 2000 AS d) x"),
         {{QStringLiteral("n"), nRows}});
  // Gives the planner statistics at once, so that plans don't depend on when autovacuum gets to
  // the new table.
  c.ExecScript(QStringLiteral("ANALYZE bench_rows"));
}

void CreateBenchDennik(TSYS_Connection& c, int nPocet) {
  // The register rows go in first and RETURNING hands their numbers to the journal insert, one
  // line each; being one statement, both succeed or neither does.
  c.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                        "  SELECT 23, 2026, lpad(g::text, 10, '0'), '', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                        "  RETURNING cislo_subjektu) "
                        "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, datum, "
                        "  prevzaty, typ_riadku, mesiac) "
                        "SELECT cislo_subjektu, 1, 1, 0, 0, 1, DATE '2026-01-05', 'A', 'Z', 1 FROM s"),
         {{QStringLiteral("n"), nPocet}});
}
