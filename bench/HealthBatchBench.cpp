// The monthly report of health-insurance advances of November 2026 to insurer 25 for
// 1 000 employees, each with his payslip and main contract row: the work table filled
// (against one set-based INSERT ... SELECT of the same rows into a table of the same
// layout, in the same run), the print's data (totals, work table, the attachment's
// rows) and the batch 514 written through the dialog; time, statements per employee
// and the file's size, the median of three.
//   bench_health_batch [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "BenchZdrav.h"
#include "reports/health/REP_MZDZdravPoistForm.h"
#include "reports/health/REP_MZDZdravPoistUdaje.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace {

// The employees of TBenchZdrav, each with a main contract row of kind "001" and a
// payslip of November 2026 at insurer 25.
const char* const sData = R"(
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, 2026, 'Z' || lpad(i::text, 5, '0'), 'Zamestnanec ' || lpad(i::text, 5, '0'), 0, 0 FROM e
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, rodne_cislo) SELECT cislo_subjektu, '80' || lpad(substr(refer, 2), 8, '0') FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 930, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, typ_zmluvy, rozsahsp, dlho_nezam, druh_ppv,
  zakfond_zdr_u, zakfond_zdr)
  SELECT cislo_subjektu, 11, refer::int, 1, 'A', 'P', '1111111', 'N',
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001'), 1500, 1500 FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 931, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zdr_poist, invalidita, zakfond_zdr_u, zakfond_zdr,
  fond_zdr, fond_zdr_pod, fond_zdr_bez_dopoctu, d_kal_zp, d_kal_zp_priloha, plat_13_14)
  SELECT cislo_subjektu, 11, refer::int, 1, (SELECT cislo_subjektu FROM ksz.mzd_zp), 0, 1500, 1500, 75, 150, 75, 30, 30, 0
    FROM s;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_zakladne_udaje;
)";

// The same selection of rows as one set-based statement into a table of the work
// table's layout: the numbering, the pages, the rates and the exempt part in SQL.
QString Mnozinovo() {
  // The rows come from VyberPrilohy, the selection wrapped here as p. Its ORDER BY is cut out by
  // exact text because the window does the numbering; with any other wording replace finds nothing
  // and the sort stays in. The alias list names the columns by position, so a column added or
  // moved in VyberPrilohy has to be matched here. Integer division makes pages of 22: row 22 gives
  // (22 - 1) / 22 + 1 = 1, row 23 gives 2. The window sorts by name alone, which is enough as
  // sData gives each employee a different name.
  return QStringLiteral(
             "INSERT INTO zdrav_vzor SELECT row_number() OVER w, (row_number() OVER w - 1) / 22 + 1, p.rc, p.refer, "
             "p.nazov, p.d_kal_zp_priloha, p.invalidita, p.zakfond_zdr_u, p.zakfond_zdr, p.prijem_pre_odp, "
             "p.prijem_ostatne, p.odpoc_zp, CASE WHEN p.dlho_nezam = 'N' THEN k.zdrav_zl1 ELSE 0 END, "
             "CASE WHEN p.dlho_nezam = 'N' THEN k.zdrav_zc1 ELSE 0 END, p.fond_zdr_pod, p.fond_zdr, "
             "p.fond_zdr_bez_dopoctu, least(p.plat_13_14, 500) FROM (") +
         TREP_MZDZdravPoistUdaje::VyberPrilohy().replace(QStringLiteral(" ORDER BY s.nazov, v.pracovnik, v.cislo_subjektu"),
                                                          QString()) +
         QStringLiteral(") p (rc, refer, nazov, d_kal_zp_priloha, invalidita, zakfond_zdr_u, zakfond_zdr, odpoc_zp, "
                        "fond_zdr_pod, fond_zdr, fond_zdr_bez_dopoctu, plat_13_14, dlho_nezam, prijem_pre_odp, "
                        "prijem_ostatne) CROSS JOIN ksz.mzd_konfig_modul k WHERE k.rok = :rok "
                        "WINDOW w AS (ORDER BY p.nazov)");
}

} // namespace

// Exit code 1 means a round failed its checks or EKolmar was thrown. A missed goal is just printed
// and still ends with 0.
int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Health insurers' monthly report: %d employees of insurer 25, November 2026\n", nZamestnancov);
    TBenchZdrav z(11, nZamestnancov, QString::fromUtf8(sData));
    TBenchSession& s = z.s;
    const int nPoistovna = z.nPoistovna;
    TREP_MZDZdravPoistForm f;
    // The dialog is created and initialised once, outside the timers, so the batch figure covers
    // the export click without the opening.
    f.FormCreate();
    f.FInit(930, 930);
    const TREP_MZDZdravPoistUdaje u(2026, 11, nPoistovna);
    std::vector<double> aTabulka, aMnozinovo, aPomer, aTlac, aDavka;
    qint64 nPrikazovTabulka = 0, nPrikazovTlac = 0, nPrikazovDavka = 0, nBajtov = 0;
    // The path has to match what the export writes under the directory of z: its existence is part
    // of the check below and its size is the printed byte count.
    const QString sSubor = z.dir.filePath(QStringLiteral("ZP/vzor/25/N5142611.001"));
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      // The work table has to exist before zdrav_vzor, which copies its columns through LIKE. Both
      // are temporary and so visible to one database session, which ties these calls and the later
      // SELECT to the same connection. Creating them before the timer starts keeps the DDL out of
      // both fill times.
      TREP_MZDZdravPoistUdaje::CreateTemp();
      s.module.SQLConnect.ExecScript(QStringLiteral("DROP TABLE IF EXISTS zdrav_vzor; "
                                              "CREATE TEMPORARY TABLE zdrav_vzor (LIKE zdrav_priloha)"));
      t.start();
      // The outer statement uses :rok for the configuration row; the month and the insurer are
      // bound for the selection inside it.
      s.module.SQLConnect.Exec(Mnozinovo(), {{QStringLiteral("rok"), 2026},
                                             {QStringLiteral("mesiac"), 11},
                                             {QStringLiteral("poistovna"), nPoistovna}});
      const double nMnozinovo = Ms(t);
      // Counting starts after the set-based statement, so that one is not charged to the work
      // table.
      TBenchTrips trips(s.module.SQLConnect);
      t.restart();
      const int nStran = u.FillTempPriloha();
      const double nTabulka = Ms(t);
      nPrikazovTabulka = trips.WithoutSavepoints();
      trips.Reset();
      // The print is timed as a whole: the sums, whose result is not needed here, a new work
      // table, its fill and the reading of the rows. Unlike in the first measurement, CreateTemp
      // is inside the time and the statement count.
      t.restart();
      u.GetSumyVykazu();
      TREP_MZDZdravPoistUdaje::CreateTemp();
      u.FillTempPriloha();
      const int nRiadkov =
          s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM zdrav_priloha ORDER BY porcis")).RowCount();
      const double nTlac = Ms(t);
      nPrikazovTlac = trips.WithoutSavepoints();
      // Dropping the table falls between two measurements: the print's figures are already taken
      // and the counter is reset before the export.
      TREP_MZDZdravPoistUdaje::DropTemp();
      // After this reset Failed() below speaks of the export; the fills before it are checked by
      // their page and row counts.
      SYS_Error->Reset();
      trips.Reset();
      t.restart();
      f.btnExportClick();
      const double nDavka = Ms(t);
      nPrikazovDavka = trips.WithoutSavepoints();
      // The fill pads the last page with rows up to 22. For 1000 employees (1000 + 21) / 22 is 46
      // pages, hence 1012 rows, 12 of them without an employee. The row count also proves that the
      // second CreateTemp left no rows of the first fill behind, as they would double it.
      if (SYS_Error->Failed() || !QFileInfo::exists(sSubor) || nStran != (nZamestnancov + 21) / 22 ||
          nRiadkov != nStran * 22) {
        std::fprintf(stderr, "bench_health_batch: the run failed (%d pages, %d rows)\n", nStran, nRiadkov);
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      nBajtov = QFileInfo(sSubor).size();
      aTabulka.push_back(nTabulka);
      aMnozinovo.push_back(nMnozinovo);
      // The ratio is taken within a round, where both times saw the same load, and its median may
      // differ from the ratio of the two medians.
      aPomer.push_back(nTabulka / nMnozinovo);
      aTlac.push_back(nTlac);
      aDavka.push_back(nDavka);
    }
    // The statement counts are overwritten in each round, so this is the figure of the last one
    // and no median.
    const double nNaZamestnanca = double(nPrikazovTabulka) / nZamestnancov;
    std::printf("  one set-based INSERT ... SELECT        %8.1f ms (median of 3)\n", Median(aMnozinovo));
    std::printf("  work table                             %8.1f ms (median of 3), %lld statements (%.3f per employee)   "
                "ratio %.2f\n",
                Median(aTabulka), nPrikazovTabulka, nNaZamestnanca, Median(aPomer));
    std::printf("  print data (totals, work table, rows)  %8.1f ms (median of 3), %lld statements\n", Median(aTlac),
                nPrikazovTlac);
    std::printf("  batch 514                              %8.1f ms (median of 3), %lld statements, %lld bytes\n",
                Median(aDavka), nPrikazovDavka, nBajtov);
    // The first limit is strict: 99 statements for 1000 employees give 0.099 and pass, 100 give
    // 0.1 and miss. The ratio may be exactly 5.
    std::printf("  goal inserts batched (under 0.1 statement per employee) and within 5x of the set-based SQL: %s\n",
                nNaZamestnanca < 0.1 && Median(aPomer) <= 5 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_health_batch: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
