// The VAT computation over working papers of 100 000 lines: each return function
// and the detail rows of the working-papers function, against one GROUP BY of the
// same lines in the same run (goals: return functions within 3x, detail within 5x).
// Median of three runs each; the plans of the inner statements are printed.
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "system/core/runtime/SYS_Error.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

namespace {
constexpr int nRiadkov = 100000;

// Papers of July 2025 with lines spread over the delivered codes of both sides,
// each on a document of its own, a tenth corrective and a tenth recomputed.
int Zasej(TBenchSession& s) {
  const int nPodklady = s.Zaznam(64, QStringLiteral("PDPH000001"));
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_stvrtrok, "
      "  obdobie_rok, mesiac_od, mesiac_do) VALUES (%1, 'R', 7, 0, 2025, 7, 7);"
      "CREATE TEMPORARY TABLE kody AS SELECT row_number() OVER (ORDER BY s.refer) AS i, s.cislo_subjektu, h.strana "
      "  FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = 26;"
      "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT 31, 2025, 'DF' || lpad(g::text, 6, '0'), 'Partner ' || g % 997, 0, 0 FROM generate_series(1, %2) g "
      "  RETURNING cislo_subjektu, substr(refer, 3)::int AS g) "
      "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
      "  sadzba, opravny_doklad, strana, odsek, upl_zaklad, upl_dph, upl_upr_dph) "
      "SELECT %1, d.g, d.cislo_subjektu, 1, date '2025-07-01' + d.g % 31, 100 + d.g % 900, 23 + d.g % 200, "
      "  23 + d.g % 200, k.cislo_subjektu, CASE WHEN d.g % 10 = 0 THEN 'A' ELSE 'N' END, k.strana, "
      "  CASE WHEN d.g % 10 = 5 THEN '3' ELSE '1' END, 100 + d.g % 900, 23 + d.g % 200, 23 + d.g % 200 "
      "FROM d JOIN kody k ON k.i = 1 + d.g % (SELECT count(*) FROM kody);"
      "DROP TABLE kody; ANALYZE ksz.podklady_dph_polozka; ANALYZE ksz.subjekty; ANALYZE ksz.kody_dph_polozka;")
                         .arg(nPodklady)
                         .arg(nRiadkov));
  return nPodklady;
}

double Median3(const std::function<void()>& f) {
  std::vector<double> a;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer t;
    t.start();
    f();
    a.push_back(Ms(t));
  }
  return Median(a);
}
} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TBenchSession session;
    const int nPodklady = Zasej(session);
    TSYS_Connection& c = session.module.SQLConnect;
    const TSYS_Params p{{QStringLiteral("p"), nPodklady}};
    int nRiadkyDetail = 0;
    const auto spusti = [&](const QString& sSql) { return Median3([&] { nRiadkyDetail = c.Exec(sSql, p).RowCount(); }); };
    // The baseline: the lines read once and grouped, with their sums sent back.
    const double nGroupBy = spusti(QStringLiteral(
        "SELECT sadzba, sum(upl_zaklad), sum(upl_dph), sum(upl_upr_dph) FROM ksz.podklady_dph_polozka "
        "WHERE cislo_subjektu = :p GROUP BY sadzba"));
    std::printf("VAT computation over %d working-papers lines; one GROUP BY of them: %.1f ms\n", nRiadkov, nGroupBy);
    for (const char* s : {"20160101", "20210101", "20250701"}) {
      const double n = spusti(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_priznanie_%1(:p)").arg(QLatin1String(s)));
      std::printf("  return lines %s: %.1f ms, ratio %.2fx (goal 3x)\n", s, n, n / nGroupBy);
    }
    for (const char* s : {"VST", "VYS"}) {
      const double n =
          spusti(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_podklady_20250701(:p, '%1', 0, 'N')").arg(QLatin1String(s)));
      std::printf("  working papers, detail rows of %s (%d rows): %.1f ms, ratio %.2fx (goal 5x)\n", s, nRiadkyDetail, n,
                  n / nGroupBy);
    }
    const double nSumar = spusti(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_podklady_20250701(:p, 'VST', 1, 'N')"));
    std::printf("  working papers, summary rows of VST: %.1f ms, ratio %.2fx\n", nSumar, nSumar / nGroupBy);
    // Where the time of the detail goes: the same rows' columns read plainly and
    // sent (the floor of any detail listing), and the plan of the function's query.
    const double nHoly = spusti(QStringLiteral(
        "SELECT l.sadzba, l.prv_doklad, l.datum, l.upl_zaklad, l.upl_dph, l.upl_upr_dph, l.opravny_doklad, l.dodatocne, "
        "l.dph_po_platbe, l.odsek, l.upl_zaklad_cm, l.upl_dph_cm, l.upl_upr_dph_cm, l.mena, l.riadok, l.cerpanie, "
        "l.nevymahatelna_pohladavka, l.strana FROM ksz.podklady_dph_polozka l WHERE l.cislo_subjektu = :p "
        "AND l.strana = 'VST' ORDER BY l.riadok"));
    std::printf("  the same VST lines read plainly (%d rows): %.1f ms, ratio %.2fx\n", nRiadkyDetail, nHoly,
                nHoly / nGroupBy);
    const TSYS_Result r = session.owner.Exec(QStringLiteral(
        "EXPLAIN (ANALYZE, BUFFERS) SELECT ks.refer, d.refer, l.datum, d.nazov, l.upl_zaklad, pr.sadzba, "
        "ksz.up_napocet_dph_riadok(2025, l.strana, l.opravny_doklad, l.cerpanie, l.nevymahatelna_pohladavka, "
        "k.vykaz, k.vykaz_opr) FROM ksz.podklady_dph_polozka l "
        "LEFT JOIN ksz.up_napocet_dph_kody(date '2025-07-01') k ON k.cislo_subjektu = l.sadzba "
        "LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = l.sadzba "
        "LEFT JOIN LATERAL (SELECT p.sadzba FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = l.sadzba "
        "AND p.platnost_od <= l.datum AND (p.platnost_do IS NULL OR p.platnost_do >= l.datum) "
        "ORDER BY p.platnost_od DESC LIMIT 1) pr ON true "
        "LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = l.prv_doklad "
        "WHERE l.cislo_subjektu = :p AND l.strana = 'VST' ORDER BY l.riadok"),
        p);
    for (int i = 0; i < r.RowCount(); ++i)
      std::printf("    %s\n", r.AsString(i, 0).toUtf8().constData());
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_procedures: %s\n", e.Text().toUtf8().constData());
    return 1;
  }
}
