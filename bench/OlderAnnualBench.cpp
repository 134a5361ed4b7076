// The annual tax statements of 2022 (HLASENIEv22) and 2021 (HLASENIEv21) and the
// FDF print of 2009 beside the statement of 2024 (HLASENIEv23) over the same
// 1 000 employees (default) of twelve computed months, every fifth with a
// settlement carried out and every fourth with a child of a tax bonus, in one
// database and run: each export or print as the dialog runs it (the review form
// confirmed as it opens, the viewer not started), its time (the median of three
// after a first run), the files and bytes written, and its ratio to the 2023
// writer. Then HLASENIEv19 (2019 with 100 employees, 2020 with as many as above)
// and HLASENIEv14 (2015 and 2016 likewise) each against one set-based query of
// the rows of parts IV and V: their statements the same whatever the number of
// employees, their time within 3x of the query's.
//   bench_hlasenie_starsie [employees]
#include "BenchApp.h"
#include "BenchHlasenie.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

struct TBeh {
  double nMs = 0;
  qsizetype nSuborov = 0;
  qint64 nBajtov = 0;
};

// The export of year nRok into sXml, or with bTlac the print into that folder.
TBeh Zmeraj(TREP_MZDHlasenieDanForm& f, const QString& sXml, int nRok, bool bTlac = false) {
  SYS_Global->sRok = QString::number(nRok);
  std::vector<double> aMs;
  TBeh b;
  for (int i = 0; i < 4; ++i) {
    for (const QString& sSubor : QDir(sXml).entryList(QDir::Files))
      QFile::remove(sXml + u'/' + sSubor);
    SYS_Error->Reset();
    PotvrdFormular();
    QElapsedTimer t;
    t.start();
    if (bTlac)
      f.FRun();
    else
      f.btnExport->click();
    const double nMs = Ms(t);
    const QStringList aSubory = QDir(sXml).entryList(QDir::Files);
    if (aSubory.isEmpty() || SYS_Error->Failed())
      throw EKolmar(QStringLiteral("the export or print of %1 failed").arg(nRok));
    b.nSuborov = aSubory.size();
    b.nBajtov = 0;
    for (const QString& sSubor : aSubory)
      b.nBajtov += QFileInfo(sXml + u'/' + sSubor).size();
    if (i > 0) // the first run reads the pages into the cache
      aMs.push_back(nMs);
  }
  b.nMs = Median(aMs);
  return b;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Annual tax statements of 2022 and 2021 beside 2024's: %d employees, twelve months each\n",
                nZamestnancov);
    TBenchSession s;
    for (int nRok : {2024, 2022, 2021, 2009})
      s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov).arg(nRok).arg(nRok + 1));
    for (int nRok : {2019, 2015})
      s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(100).arg(nRok).arg(nRok + 1));
    for (int nRok : {2020, 2016})
      s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov).arg(nRok).arg(nRok + 1));
    // The print of 2009 on its closed December.
    s.owner.ExecScript(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2009, '13') "
                                      "ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;"));
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    const QString sXml = dir.filePath(QStringLiteral("XML"));
    QDir().mkpath(sXml);
    const QString sFdf = dir.filePath(QStringLiteral("FDF"));
    QDir().mkpath(sFdf);
    QDir().mkpath(dir.filePath(QStringLiteral("PDF")));
    QFile prazdny(dir.filePath(QStringLiteral("PDF/hlasenie09_2.pdf")));
    if (!prazdny.open(QIODevice::WriteOnly) || prazdny.write("%PDF-1.4") < 0)
      throw EKolmar(QStringLiteral("the blank form could not be written"));
    prazdny.close();
    const TSYS_DocumentOpener fOpener = SYS_DocumentOpener();
    SYS_DocumentOpener() = [](const QUrl&) { return true; };
    SYS_Global->sRok = QStringLiteral("2024");
    TREP_MZDHlasenieDanForm f;
    f.FormCreate();
    if (!f.FInit(0, 0)) {
      std::fprintf(stderr, "bench_hlasenie_starsie: the dialog did not open\n");
      return 1;
    }
    f.cmbEDane->setCurrentIndex(2);
    for (const auto& [nRok, sKod] : {std::pair{2019, "HLASENIEv19"}, {2015, "HLASENIEv14"}}) {
      std::printf("  %s:\n", sKod);
      const TVysledokHlasenia v100 = ZmerajHlasenie(s, f, sXml, nRok, 100);
      const TVysledokHlasenia v = ZmerajHlasenie(s, f, sXml, nRok + 1, nZamestnancov);
      std::printf("  goal the same statements at 100 and %d employees: %s\n", nZamestnancov,
                  v.nPrikazov == v100.nPrikazov ? "met" : "MISSED");
      std::printf("  goal within 3x of the set-based query: %s\n", v.nPomer <= 3 ? "met" : "MISSED");
    }
    const TBeh v23 = Zmeraj(f, sXml, 2024);
    bool bSplnene = true;
    for (const auto& [nRok, sKod] : {std::pair{2024, "HLASENIEv23"}, {2022, "HLASENIEv22"}, {2021, "HLASENIEv21"},
                                     {2009, "FDF print 2009"}}) {
      const TBeh b = nRok == 2024 ? v23 : nRok == 2009 ? Zmeraj(f, sFdf, nRok, true) : Zmeraj(f, sXml, nRok);
      const double nPomer = b.nMs / v23.nMs;
      bSplnene = bSplnene && nPomer <= 1.5;
      std::printf("  %s: %8.1f ms (median of 3), %lld file(s), %lld bytes, ratio to HLASENIEv23 %.2f\n", sKod, b.nMs,
                  qint64(b.nSuborov), b.nBajtov, nPomer);
    }
    std::printf("  goal each within 1.5x of the 2023 writer: %s\n", bSplnene ? "met" : "MISSED");
    SYS_Global->sExePath = sOldExePath;
    SYS_DocumentOpener() = fOpener;
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_hlasenie_starsie: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
