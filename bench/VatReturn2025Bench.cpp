// The VAT return on the form from July 2025 over working papers of 100 000 lines:
// "Export ..." of the report dialog (the procedure called, the line dialog filled,
// totalled and confirmed, the XML built and written) against one call of the
// form's procedure through the same connection, in the same run (goal: within
// 1.5x). The median of three after a first run that warms the cache.
//   bench_vat_return_2025 [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 100000;
  try {
    std::printf("VAT return from July 2025 over %d working-papers lines\n", nRiadkov);
    TBenchSession s;
    const int nPodklady = s.PodkladyDPH(2025, 7, nRiadkov);
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("XML")));
    SYS_Global->sExePath = home.path() + QLatin1Char('/');
    SYS_Global->sRok = QStringLiteral("2025");
    SYS_Global->sDatabaza = QStringLiteral("Firma_2025");
    TREP_DPH_Napocet_PriznanieForm f;
    f.FormCreate();
    f.nSubjektAkt = nPodklady;
    if (!f.FInit(61, 64))
      throw EKolmar(QStringLiteral("the report dialog did not open"));
    f.cmbEDane->setCurrentIndex(f.cmbEDane->count() - 1); // the file only
    const TSYS_Params p{{QStringLiteral("p"), nPodklady}};
    std::vector<double> aProcedura, aExport, aPomer;
    int nRiadkyProcedury = 0;
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      nRiadkyProcedury =
          s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_priznanie_20250701(:p)"), p)
              .RowCount();
      const double nProcedura = Ms(t);
      // The line dialog is confirmed as soon as it is shown.
      QTimer::singleShot(0, qApp, [] {
        if (auto* d = qobject_cast<TREP_DPH_PriznanieVST*>(QApplication::activeModalWidget()))
          d->btnOk->click();
      });
      t.restart();
      f.btnExport->click();
      const double nExport = Ms(t);
      if (SYS_Error->RunFailed()) {
        std::fprintf(stderr, "bench_vat_return_2025: the export failed\n");
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      aProcedura.push_back(nProcedura);
      aExport.push_back(nExport);
      aPomer.push_back(nExport / nProcedura);
    }
    const QStringList aSubory = QDir(home.filePath(QStringLiteral("XML"))).entryList(QDir::Files);
    std::printf("  one call of the procedure       %8.1f ms (median of 3), %d rows\n", Median(aProcedura),
                nRiadkyProcedury);
    std::printf("  export of the form (XML)        %8.1f ms (median of 3), %lld files   ratio %.2f\n",
                Median(aExport), qlonglong(aSubory.size()), Median(aPomer));
    std::printf("  goal within 1.5x of the procedure: %s\n", Median(aPomer) <= 1.5 ? "met" : "MISSED");
    if (aSubory.size() != 1)
      std::printf("  the export wrote %lld files, not one\n", qlonglong(aSubory.size()));
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_return_2025: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
