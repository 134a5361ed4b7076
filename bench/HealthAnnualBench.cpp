// The annual summary of 2026 to insurer 25 for 100 and for 1 000 employees, each with
// one or two contract lines of kind "001" and a payslip and a contract row in each of
// the twelve months: the summary's rows (FillRiadky, its review closed at once)
// against one set-based query of the same periods and months with their days, in
// the same run, and the batch 580 written through the dialog; time, statements per
// employee and the file's size, the median of three.
//   bench_health_annual [employees ...]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "BenchZdrav.h"
#include "reports/health/REP_MZDSuhrnnyZPForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// The employees of TBenchZdrav, each with a contracts record with a line of kind "001" from March 2025 (every tenth also a second one from June 2026
// to September 2026) and, in every month of 2026, a contract row and a payslip.
const char* const sData = R"(
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, 2026, 'Z' || lpad(i::text, 5, '0'), 'Zamestnanec ' || lpad(i::text, 5, '0'), 0, 0 FROM e
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, rodne_cislo, priezvisko, meno)
  SELECT cislo_subjektu, '80' || lpad(substr(refer, 2), 8, '0'), 'Zamestnanec', substr(refer, 2) FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 924, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%'
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, refer::int FROM s;
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, druh_ppv)
  SELECT h.cislo_subjektu, 1, 1, 'A', DATE '2025-03-01', (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001')
    FROM ksz.mzd_zmluvy_hlavicka h;
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, ukon_ppv, druh_ppv)
  SELECT h.cislo_subjektu, 2, 2, 'N', DATE '2026-06-01', DATE '2026-09-30',
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001')
    FROM ksz.mzd_zmluvy_hlavicka h WHERE h.pracovnik % 10 = 0;
CREATE TEMP TABLE pm AS SELECT z.cislo_subjektu AS pracovnik, m FROM ksz.mzd_zakladne_udaje z, generate_series(1, 12) m;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 930, 2026, pracovnik || '/' || m, 0, 0 FROM pm RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, typ_zmluvy, rozsahsp, dlho_nezam, druh_ppv,
  zakfond_zdr_u, zakfond_zdr)
  SELECT cislo_subjektu, split_part(refer, '/', 2)::int, split_part(refer, '/', 1)::int, 1, 'A', 'P', '1111111', 'N',
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001'), 1500, 1500 FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 931, 2026, pracovnik || '/' || m, 0, 0 FROM pm RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zdr_poist, invalidita, zakfond_zdr_u, zakfond_zdr,
  fond_zdr, fond_zdr_pod)
  SELECT cislo_subjektu, split_part(refer, '/', 2)::int, split_part(refer, '/', 1)::int, 1,
         (SELECT cislo_subjektu FROM ksz.mzd_zp), CASE WHEN split_part(refer, '/', 1)::int % 7 = 0 THEN 1 ELSE 0 END,
         1500, 1500, 75, 150 FROM s;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_zakladne_udaje;
ANALYZE ksz.mzd_zmluvy_hlavicka; ANALYZE ksz.mzd_zmluvy_polozka;
)";

// The same employees, periods and months as one statement: a row per employee and
// month with the month's payroll values and its insured days from the first twelve
// periods, clamped to the year.
QString Mnozinovo() {
  return TREP_MZDSuhrnnyZPForm::Vypocty() +
         QStringLiteral(
             ", z AS (SELECT v.pracovnik, sum(v.zakfond_zdr_u) u, sum(v.fond_zdr_pod) p, sum(v.fond_zdr) f FROM v "
             "GROUP BY v.pracovnik), "
             "o AS (SELECT * FROM (SELECT h.pracovnik, greatest(coalesce(l.zac_ppv, DATE '2026-01-01'), "
             "DATE '2026-01-01') od, least(coalesce(l.ukon_ppv, DATE '2026-12-31'), DATE '2026-12-31') do, "
             "row_number() OVER (PARTITION BY h.pracovnik ORDER BY l.zac_ppv NULLS FIRST, l.cislo_objektu) n "
             "FROM ksz.mzd_zmluvy_hlavicka h JOIN ksz.mzd_zmluvy_polozka l ON l.cislo_subjektu = h.cislo_subjektu "
             "JOIN ksz.subjekty k ON k.cislo_subjektu = l.druh_ppv WHERE rtrim(k.refer) IN %1 "
             "AND h.pracovnik IN (SELECT pracovnik FROM z)) x WHERE n <= 12), "
             "mm AS (SELECT m, make_date(2026, m, 1) zac, (make_date(2026, m, 1) + interval '1 month - 1 day')::date kon "
             "FROM generate_series(1, 12) m), "
             "d AS (SELECT o.pracovnik, mm.m, sum(greatest(0, least(o.do, mm.kon) - greatest(o.od, mm.zac) + 1)) dni "
             "FROM o CROSS JOIN mm GROUP BY o.pracovnik, mm.m), "
             "mv AS (SELECT DISTINCT ON (v.pracovnik, v.mesiac) v.* FROM v ORDER BY v.pracovnik, v.mesiac, "
             "v.cislo_subjektu) "
             "SELECT z.pracovnik, mm.m, z.u, z.p, z.f, coalesce(d.dni, 0), mv.zakfond_zdr_u, mv.zakfond_zdr, "
             "mv.fond_zdr_pod, mv.fond_zdr FROM z CROSS JOIN mm LEFT JOIN d ON d.pracovnik = z.pracovnik AND d.m = mm.m "
             "LEFT JOIN mv ON mv.pracovnik = z.pracovnik AND mv.mesiac = mm.m ORDER BY z.pracovnik, mm.m")
             .arg(QLatin1String(TREP_MZDSuhrnnyZPForm::sDruhyPoistenia));
}

// The review form the next run opens, closed as soon as it shows.
void ZavriUpravu() {
  QTimer::singleShot(0, qApp, [] {
    if (QWidget* p = QApplication::activeModalWidget())
      p->close();
  });
}

struct TVysledok {
  double nRiadky = 0, nMnozinovo = 0, nPomer = 0, nDavka = 0;
  qint64 nPrikazov = 0, nPrikazovDavky = 0, nBajtov = 0;
};

TVysledok Meraj(int nZamestnancov) {
  TBenchZdrav z(13, nZamestnancov, QString::fromUtf8(sData));
  TBenchSession& s = z.s;
  const int nPoistovna = z.nPoistovna;
  TREP_MZDSuhrnnyZPForm f;
  f.FormCreate();
  f.FInit(902, 902);
  const QString sSubor = z.dir.filePath(QStringLiteral("ZP/vzor/25/N5802026.001"));
  std::vector<double> aRiadky, aMnozinovo, aPomer, aDavka;
  TVysledok v;
  for (int i = 0; i < 4; ++i) {
    QElapsedTimer t;
    t.start();
    const int nRiadkov =
        s.module.SQLConnect.Exec(Mnozinovo(), {{QStringLiteral("rok"), 2026}, {QStringLiteral("zp"), nPoistovna}})
            .RowCount();
    const double nMnozinovo = Ms(t);
    TBenchTrips trips(s.module.SQLConnect);
    f.nZdr = nPoistovna;
    f.tblRiadky.CreateDataSet();
    ZavriUpravu();
    t.restart();
    f.FillRiadky(999999);
    const double nRiadky = Ms(t);
    v.nPrikazov = trips.WithoutSavepoints();
    SYS_Error->Reset();
    trips.Reset();
    ZavriUpravu();
    t.restart();
    f.btnExportClick();
    const double nDavka = Ms(t);
    v.nPrikazovDavky = trips.WithoutSavepoints();
    if (SYS_Error->Failed() || !QFileInfo::exists(sSubor) || f.tblRiadky.RecordCount() != nZamestnancov ||
        nRiadkov != 12 * nZamestnancov) {
      std::fprintf(stderr, "bench_health_annual: the run failed (%d rows, %d set-based rows)\n",
                   f.tblRiadky.RecordCount(), nRiadkov);
      std::exit(1);
    }
    if (i == 0) // the first run reads the pages into the cache
      continue;
    v.nBajtov = QFileInfo(sSubor).size();
    aRiadky.push_back(nRiadky);
    aMnozinovo.push_back(nMnozinovo);
    aPomer.push_back(nRiadky / nMnozinovo);
    aDavka.push_back(nDavka);
  }
  v.nRiadky = Median(aRiadky);
  v.nMnozinovo = Median(aMnozinovo);
  v.nPomer = Median(aPomer);
  v.nDavka = Median(aDavka);
  return v;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  std::vector<int> aVelkosti;
  for (int i = 1; i < argc; ++i)
    aVelkosti.push_back(std::atoi(argv[i]));
  if (aVelkosti.empty())
    aVelkosti = {100, 1000};
  try {
    std::printf("Health insurers' annual summary of 2026 to insurer 25, twelve months\n");
    std::vector<double> aNaZamestnanca, aPomery;
    for (const int n : aVelkosti) {
      const TVysledok v = Meraj(n);
      const double nNaZamestnanca = double(v.nPrikazov) / n;
      aNaZamestnanca.push_back(nNaZamestnanca);
      aPomery.push_back(v.nPomer);
      std::printf("  %5d employees\n", n);
      std::printf("    one set-based query of the periods and months  %8.1f ms (median of 3)\n", v.nMnozinovo);
      std::printf("    summary rows (FillRiadky, review closed)       %8.1f ms (median of 3), %lld statements "
                  "(%.3f per employee)   ratio %.2f\n",
                  v.nRiadky, v.nPrikazov, nNaZamestnanca, v.nPomer);
      std::printf(
          "    batch 580                                      %8.1f ms (median of 3), %lld statements, %lld bytes\n",
          v.nDavka, v.nPrikazovDavky, v.nBajtov);
    }
    const bool bStale =
        *std::max_element(aNaZamestnanca.begin(), aNaZamestnanca.end()) <= aNaZamestnanca.front() + 1e-9;
    const bool bPomer = *std::max_element(aPomery.begin(), aPomery.end()) <= 5;
    std::printf("  goal statements per employee not growing with the employees and within 5x of the set-based "
                "query: %s\n",
                bStale && bPomer ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_health_annual: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
