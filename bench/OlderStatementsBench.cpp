// The monthly report of social insurance premiums of March of a year for 1 000
// employees with 1 200 contract-months, as the premium report's benchmark builds it,
// written by each writer of the older years beside the writer of 2026 in the same
// run: mvpp2026, mvpp2018 (2020), mvpp2016 (2017), mvpp2013 and the template of 2011;
// then the monthly tax statement of June over the tax statement benchmark's 1 000
// employees: PREHLADv26 beside PREHLADv16 (2017), Prehlad-13 (2014) and Prehlad-12
// (2012, with its employees of part V), the review form confirmed as it opens. Time
// and statements of each export, the median of three, and its ratio to the writer of
// 2026. Each year has a bench database of its own.
//   bench_older_statements [employees] [second contracts]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchHlasenie.h"
#include "BenchTrips.h"
#include "PremiumReportData.h"
#include "TaxStatementData.h"
#include "reports/insurance/REP_MZDSocPoistForm.h"
#include "reports/tax/REP_MZDPrehladMesForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct TBeh {
  double nMs = 0;
  qint64 nPrikazov = 0;
};

// The export of March nRok over the data of that year: its median time and the
// statements of the last run; a failed export ends the benchmark.
TBeh Export(int nRok, int nZamestnancov, int nDruhych) {
  TBenchSession s;
  s.owner.ExecScript(QString::fromUtf8(sPremiumReportData)
                         .arg(nZamestnancov)
                         .arg(nDruhych)
                         .replace(QStringLiteral("2025"), QString::number(nRok - 1))
                         .replace(QStringLiteral("2026"), QString::number(nRok)));
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sDatabaza = QStringLiteral("vzor");
  QTemporaryDir dir;
  const QString sOldExePath = SYS_Global->sExePath;
  SYS_Global->sExePath = dir.path() + u'/';
  for (const char* s : {"XML", "images"})
    QDir().mkpath(dir.filePath(QLatin1String(s)));
  for (const char* s : {"socpoist_0808.sbl", "socpoist_0111.sbl"})
    QFile::copy(QStringLiteral(KOLMARX_SOURCE_DIR "/images/") + QLatin1String(s),
                dir.filePath(QStringLiteral("images/") + QLatin1String(s)));
  TREP_MZDSocPoistForm f;
  f.FormCreate();
  f.FInit(930, 930);
  f.cmbDo->setCurrentIndex(2);
  f.cmbDoChange();
  const QString sSubor = dir.filePath(QStringLiteral("XML/vzor_MVPP_%1%2_R.xml").arg(nRok).arg(QStringLiteral("03")));
  std::vector<double> aMs;
  TBeh beh;
  for (int i = 0; i < 4; ++i) {
    SYS_Error->Reset();
    const TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    f.btnExportClick();
    const double nMs = Ms(t);
    beh.nPrikazov = trips.WithoutSavepoints();
    if (SYS_Error->Failed() || !QFileInfo::exists(sSubor))
      throw EKolmar(QStringLiteral("the export of %1 failed").arg(nRok));
    if (i > 0) // the first run reads the pages into the cache
      aMs.push_back(nMs);
  }
  SYS_Global->sExePath = sOldExePath;
  beh.nMs = Median(aMs);
  return beh;
}

// The tax statement of June nRok over the data of that year.
TBeh Prehlad(int nRok, int nZamestnancov) {
  TBenchSession s;
  s.owner.ExecScript(QString::fromUtf8(sTaxStatementData).arg(nZamestnancov).replace(QStringLiteral("2026"),
                                                                                       QString::number(nRok)));
  SYS_Global->sRok = QString::number(nRok);
  QTemporaryDir dir;
  const QString sOldExePath = SYS_Global->sExePath;
  SYS_Global->sExePath = dir.path() + u'/';
  QDir().mkpath(dir.filePath(QStringLiteral("XML")));
  TREP_MZDPrehladMesForm f;
  f.FormCreate();
  if (!f.FInit(0, 0))
    throw EKolmar(QStringLiteral("the dialog of %1 did not open").arg(nRok));
  f.cmbMesiac->setCurrentIndex(5);
  f.cmbEDane->setCurrentIndex(2);
  std::vector<double> aMs;
  TBeh beh;
  for (int i = 0; i < 4; ++i) {
    for (const QString& sSubor : QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files))
      QFile::remove(dir.filePath(QStringLiteral("XML/") + sSubor));
    SYS_Error->Reset();
    PotvrdFormular();
    const TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    f.btnExport->click();
    const double nMs = Ms(t);
    beh.nPrikazov = trips.WithoutSavepoints();
    if (QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files).size() != 1)
      throw EKolmar(QStringLiteral("the tax statement of %1 failed").arg(nRok));
    if (i > 0)
      aMs.push_back(nMs);
  }
  SYS_Global->sExePath = sOldExePath;
  beh.nMs = Median(aMs);
  return beh;
}

// Each older writer beside the writer of 2026: whether all are within 1.5x.
bool Porovnaj(const char* sNazov26, const TBeh& b2026, const QList<std::pair<const char*, TBeh>>& aStare) {
  std::printf("  %-22s %8.1f ms (median of 3), %lld statements\n", sNazov26, b2026.nMs, b2026.nPrikazov);
  bool bSplnene = true;
  for (const auto& [sNazov, b] : aStare) {
    const double nPomer = b.nMs / b2026.nMs;
    bSplnene = bSplnene && nPomer <= 1.5;
    std::printf("  %-22s %8.1f ms (median of 3), %lld statements   ratio %.2f\n", sNazov, b.nMs, b.nPrikazov, nPomer);
  }
  return bSplnene;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000, nDruhych = argc > 2 ? std::atoi(argv[2]) : 200;
  try {
    std::printf("Monthly premium report, older writers: %d employees, %d contract-months, March\n", nZamestnancov,
                nZamestnancov + nDruhych);
    bool bSplnene = Porovnaj("mvpp2026 (2026)", Export(2026, nZamestnancov, nDruhych),
                             {{"mvpp2018 (2020)", Export(2020, nZamestnancov, nDruhych)},
                              {"mvpp2016 (2017)", Export(2017, nZamestnancov, nDruhych)},
                              {"mvpp2013 (2013)", Export(2013, nZamestnancov, nDruhych)},
                              {"template 0111 (2011)", Export(2011, nZamestnancov, nDruhych)}});
    std::printf("Monthly tax statement, older writers: %d employees, June\n", nZamestnancov);
    bSplnene = Porovnaj("PREHLADv26 (2026)", Prehlad(2026, nZamestnancov),
                        {{"PREHLADv16 (2017)", Prehlad(2017, nZamestnancov)},
                         {"Prehlad-13 (2014)", Prehlad(2014, nZamestnancov)},
                         {"Prehlad-12 (2012)", Prehlad(2012, nZamestnancov)}}) &&
               bSplnene;
    std::printf("  goal every older writer within 1.5x of the writer of 2026: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_older_statements: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
