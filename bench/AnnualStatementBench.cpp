// The annual tax statement HLASENIEv23 over 100 employees (working year 2023) and
// over 1 000 (default; working year 2024) in the same database, twelve computed
// months each, every fifth with a settlement carried out and every fourth with a
// child of a tax bonus: the export as the dialog runs it (the review form
// confirmed as it opens, the file only), its time, its statements per employee and
// the file's size, against one set-based query of the same rows of parts IV and V
// through the same connection, in the same run. The median of three, with the
// ratio. Then the forms of 2010 to 2013 likewise: Hlasenie-10 (2010 with 100
// employees, 2011 with as many as above), Hlasenie-12 and
// HLASENIEv13 (100 employees of their year, then as many as above): their
// statements the same whatever the number of employees, each within 3x of the query.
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
    std::printf("  goal the same statements at 100 and %d employees: %s\n", nZamestnancov,
                v.nPrikazov == v100.nPrikazov ? "met" : "MISSED");
    std::printf("  goal within 5x of the set-based query: %s\n", v.nPomer <= 5 ? "met" : "MISSED");

    // The forms of 2010 to 2013.
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(100).arg(2010).arg(2011));
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov).arg(2011).arg(2012));
    bool bSplnene = true;
    const auto porovnaj = [&](const char* sKod, const TVysledokHlasenia& a, const TVysledokHlasenia& b) {
      const bool bRovnako = a.nPrikazov == b.nPrikazov, b3 = b.nPomer <= 3;
      bSplnene = bSplnene && bRovnako && b3;
      std::printf("  %s: the same statements at 100 and %d employees: %s; within 3x of the query: %s\n", sKod,
                  nZamestnancov, bRovnako ? "met" : "MISSED", b3 ? "met" : "MISSED");
    };
    const TVysledokHlasenia v10 = ZmerajHlasenie(s, f, sXml, 2010, 100);
    porovnaj("Hlasenie-10 XML", v10, ZmerajHlasenie(s, f, sXml, 2011, nZamestnancov));
    for (const auto& [nRok, sKod] : {std::pair{2012, "Hlasenie-12"}, {2013, "HLASENIEv13"}}) {
      s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(100).arg(nRok).arg(nRok + 1));
      const TVysledokHlasenia a = ZmerajHlasenie(s, f, sXml, nRok, 100);
      // The employees measured keep their pay under a code of their own, so that
      // the year's second run adds the others beside them.
      s.owner.ExecScript(QStringLiteral("UPDATE ksz.subjekty SET refer = 'x' || refer WHERE zlozka = 902 "
                                        "AND refer LIKE '%1-%%';")
                             .arg(nRok));
      s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov - 100).arg(nRok).arg(nRok + 1));
      porovnaj(sKod, a, ZmerajHlasenie(s, f, sXml, nRok, nZamestnancov));
    }
    std::printf("  goal the forms of 2010 to 2013 alike at both sizes and within 3x: %s\n",
                bSplnene ? "met" : "MISSED");
    SYS_Global->sExePath = sOldExePath;
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_hlasenie_rocne: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
