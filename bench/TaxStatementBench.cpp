// The monthly tax statement PREHLADv26 of June 2026, a quarter-end month, over
// 1 000 employees (default) computed in April, May and June, every tenth with a
// deduction of the annual tax settlement in each month: the export as the dialog
// runs it (the review form confirmed as it opens, the file only), its time and its
// statements, against one set-based query of the same sums of the three months
// through the same connection, in the same run. The median of three, with the
// ratio.
//   bench_prehlad_mesacny [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchHlasenie.h"
#include "BenchTrips.h"
#include "TaxStatementData.h"
#include "reports/tax/REP_MZDPrehladMesForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The same sums of the quarter's three months in one statement.
const char* const sMnozinovo = R"(
SELECT m.mesiac, v.prijem, v.dan, v.bonus, z.s470, z.s472, z.s473, z.s474
FROM generate_series(4, 6) m(mesiac)
LEFT JOIN (SELECT v.mesiac, coalesce(sum(v.brutto_d), 0) + coalesce(sum(v.fond_doc_pod), 0) AS prijem,
                  coalesce(sum(v.dan), 0) AS dan, coalesce(sum(v.bondan), 0) AS bonus
             FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu
            WHERE s.rok = 2026 AND v.mesiac BETWEEN 4 AND 6 GROUP BY v.mesiac) v ON v.mesiac = m.mesiac
LEFT JOIN (SELECT zh.mesiac, sum(zp.suma) FILTER (WHERE subdm.refer = '470') AS s470,
                  -sum(zp.suma) FILTER (WHERE subdm.refer = '472') AS s472,
                  -sum(zp.suma) FILTER (WHERE subdm.refer = '473') AS s473,
                  -sum(zp.suma) FILTER (WHERE subdm.refer = '474') AS s474
             FROM ksz.mzd_zrazky_polozka zp JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu
             JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm
             JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu
            WHERE s.rok = 2026 AND zp.suma <> 0 AND zh.mesiac BETWEEN 4 AND 6 GROUP BY zh.mesiac) z ON z.mesiac = m.mesiac
)";

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Monthly tax statement PREHLADv26, June 2026: %d employees computed in April to June\n", nZamestnancov);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sTaxStatementData).arg(nZamestnancov));
    SYS_Global->sRok = QStringLiteral("2026");
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    TREP_MZDPrehladMesForm f;
    f.FormCreate();
    if (!f.FInit(0, 0)) {
      std::fprintf(stderr, "bench_prehlad_mesacny: the dialog did not open\n");
      return 1;
    }
    f.cmbMesiac->setCurrentIndex(5);
    f.cmbEDane->setCurrentIndex(2);
    const TVysledokHlasenia v =
        ZmerajExport(s, f.btnExport, QString::fromUtf8(sMnozinovo), 3, dir.filePath(QStringLiteral("XML")));
    SYS_Global->sExePath = sOldExePath;
    const qint64 nPrikazov = v.nPrikazov;
    std::printf("  one set-based query of the sums        %8.1f ms (median of 3)\n", v.nMnozinovo);
    std::printf("  export (review form confirmed at once) %8.1f ms (median of 3)   ratio %.2f\n", v.nExport,
                v.nPomer);
    std::printf("  statements per export %lld, round trips %lld\n", nPrikazov, v.nCesty);
    std::printf("  goal 21 statements for the three months whatever the employees: %s\n",
                nPrikazov <= 21 ? "met" : "MISSED");
    std::printf("  goal within 3x of the set-based query: %s\n", v.nPomer <= 3 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_prehlad_mesacny: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
