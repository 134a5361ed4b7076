// The journal consolidation of a year of a million lines (default 1 000 000), a
// tenth of them reversed pairs taken over into the ledger: the time of function 51
// as the function menu runs it, against the bare set-based SQL that leaves the same
// journal (groups, deletion and re-insertion without the checks, locks and counts),
// run first in the same database and rolled back; both end states are compared.
//   bench_uprava_dennika [journal lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const QString sKluc = QStringLiteral("prv_doklad, prv_riadok, md_ucet, md_utvar, md_okruh, md_partner, md_parznak, "
                                     "md_pracovnik, md_stroj, md_skpmat, dal_ucet, dal_utvar, dal_okruh, dal_partner, "
                                     "dal_parznak, dal_pracovnik, dal_stroj, dal_skpmat, datum, prevzaty, typ_riadku, "
                                     "mesiac");

struct TSession : TBenchSession {
  explicit TSession(int nRiadkov) {
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2025, 'A', 'A', '99'), (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"));
    for (const char* s : {"518001", "211001", "501001"})
      TestUcet(owner, QString::fromLatin1(s), 2020);
    // Line pairs of one document each: a tenth of the pairs a line and its reversal
    // with equal columns, the others two lines of their own.
    owner.Exec(QStringLiteral(
                   "WITH u AS (SELECT array_agg(cislo_subjektu ORDER BY refer) AS a FROM ksz.subjekty WHERE zlozka = 17 "
                   "AND refer IN ('211001', '501001', '518001')), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 23, 2026, "
                   "lpad(g::text, 10, '0'), '', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                   "RETURNING cislo_subjektu, refer::int AS g) "
                   "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, datum, "
                   "prevzaty, typ_riadku, mesiac) SELECT s.cislo_subjektu, k, CASE WHEN k % 10 = 0 THEN 1 ELSE 1 + g % 2 "
                   "END, u.a[1 + k % 2], u.a[3], CASE WHEN k % 10 = 0 AND g % 2 = 0 THEN -1 ELSE 1 END * (k % 100 + 1), "
                   "DATE '2026-01-05' + (k % 12) * interval '1 month', 'A', CASE WHEN k % 10 = 0 THEN 'S' ELSE 'Z' END, "
                   "1 + k % 12 FROM (SELECT cislo_subjektu, g, (g + 1) / 2 AS k FROM s) s CROSS JOIN u"),
               {{QStringLiteral("n"), nRiadkov}});
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik"));
  }
  // The journal of 2026 without its record numbers, as a digest.
  QString Stav(TSYS_Connection& c) {
    return c
        .Value(QStringLiteral("SELECT md5(string_agg(concat_ws('|', s.refer, s.nazov, %1, d.suma, d.d_odovzd), ',' "
                              "ORDER BY s.refer)) || ' ' || count(*) FROM ksz.dennik d JOIN ksz.subjekty s "
                              "USING (cislo_subjektu) WHERE s.rok = 2026")
                   .arg(sKluc))
        .toString();
  }
};

// The same end state in bare SQL: the groups with the lowest record number of each,
// the other lines deleted with their register rows, the carrying lines rewritten.
double Holy(TSession& s, QString& sStav) {
  TSYS_Connection& c = s.owner;
  c.Begin();
  QElapsedTimer t;
  t.start();
  c.Exec(QStringLiteral("CREATE TEMP TABLE skupiny ON COMMIT DROP AS SELECT min(cislo_subjektu) AS cislo, "
                        "sum(suma) AS suma, row_number() OVER (ORDER BY %1) AS c FROM ksz.dennik JOIN ksz.subjekty "
                        "USING (cislo_subjektu) WHERE rok = 2026 GROUP BY %1 HAVING round(sum(suma), 2) <> 0")
             .arg(sKluc));
  c.Exec(QStringLiteral("DELETE FROM ksz.subjekty s WHERE zlozka = 23 AND rok = 2026 AND NOT EXISTS (SELECT 1 FROM "
                        "skupiny g WHERE g.cislo = s.cislo_subjektu)"));
  c.Exec(QStringLiteral("UPDATE ksz.subjekty s SET refer = lpad(g.c::text, 10, '0'), nazov = '', datum_vzniku = "
                        "localtimestamp, datum_zmeny = localtimestamp, vytvoril = 0, zmenil = 0 FROM skupiny g "
                        "WHERE s.cislo_subjektu = g.cislo"));
  c.Exec(QStringLiteral("UPDATE ksz.dennik d SET suma = g.suma, d_odovzd = current_date FROM skupiny g "
                        "WHERE d.cislo_subjektu = g.cislo"));
  const double nMs = Ms(t);
  sStav = s.Stav(c);
  c.Rollback();
  return nMs;
}

double Funkcia() {
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  if (!CreateFunkcia(24, 51, prehlad, 23))
    throw EKolmar(QStringLiteral("function 51 not created"));
  SYS_AuditLog->StartAudit();
  SYS_Error->Reset();
  QElapsedTimer t;
  t.start();
  const bool bOk = prehlad->FOstatne();
  const double nMs = Ms(t);
  SYS_AuditLog->StopAudit();
  FreeFunkcia(prehlad);
  if (!bOk)
    throw EKolmar(QStringLiteral("the consolidation failed"));
  return nMs;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 1000000;
  try {
    std::printf("journal consolidation: %d lines of 2026, a tenth reversed pairs\n", nRiadkov);
    TSession s(nRiadkov);
    s.owner.Value(QStringLiteral("SELECT count(*), sum(suma) FROM ksz.dennik")); // the pages read once
    QString sHoly;
    const double nHoly = Holy(s, sHoly);
    const double nFunkcia = Funkcia();
    const QString sFunkcia = s.Stav(s.owner);
    std::printf("  bare set-based SQL                   %8.0f ms\n", nHoly);
    std::printf("  function 51 (checks, locks, counts)  %8.0f ms  (%s)\n", nFunkcia,
                nFunkcia < 120000 ? "under 2 minutes" : "OVER 2 minutes");
    std::printf("  ratio to the bare SQL: %.2f; lines after: %s; same end state: %s\n", nFunkcia / nHoly,
                qPrintable(sFunkcia.section(QLatin1Char(' '), 1)), sFunkcia == sHoly ? "yes" : "NO");
    if (sFunkcia != sHoly)
      return 1;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_uprava_dennika: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
