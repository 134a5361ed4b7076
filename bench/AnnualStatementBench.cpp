// The annual tax statement HLASENIEv23 over 100 employees (working year 2023) and
// over 1 000 (default; working year 2024) in the same database, twelve computed
// months each, every fifth with a settlement carried out and every fourth with a
// child of a tax bonus: the export as the dialog runs it (the review form
// confirmed as it opens, the file only), its time, its statements per employee and
// the file's size, against one set-based query of the same rows of parts IV and V
// through the same connection, in the same run. The median of three, with the
// ratio.
//   bench_hlasenie_rocne [employees]
#include "BenchApp.h"
#include "BenchHlasenie.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Annual tax statement HLASENIEv23: 100 employees (2023) and %d (2024), twelve months each\n",
                nZamestnancov);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(100).arg(2023).arg(2024));
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov).arg(2024).arg(2025));
    SYS_Global->sRok = QStringLiteral("2024");
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    const QString sXml = dir.filePath(QStringLiteral("XML"));
    QDir().mkpath(sXml);
    TREP_MZDHlasenieDanForm f;
    f.FormCreate();
    if (!f.FInit(0, 0)) {
      std::fprintf(stderr, "bench_hlasenie_rocne: the dialog did not open\n");
      return 1;
    }
    f.cmbEDane->setCurrentIndex(2);
    const TVysledokHlasenia v100 = ZmerajHlasenie(s, f, sXml, 2023, 100);
    const TVysledokHlasenia v = ZmerajHlasenie(s, f, sXml, 2024, nZamestnancov);
    SYS_Global->sExePath = sOldExePath;
    std::printf("  goal the same statements at 100 and %d employees: %s\n", nZamestnancov,
                v.nPrikazov == v100.nPrikazov ? "met" : "MISSED");
    std::printf("  goal within 5x of the set-based query: %s\n", v.nPomer <= 5 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_hlasenie_rocne: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
