// The export of the VAT return of the 2016 form over working papers of 100 000
// lines (the run: the record read, the computation called, the line dialog filled,
// totalled, shown and confirmed at once, the firm read, the XML written and handed
// to a launcher that does nothing), against one call of its procedure through the
// same connection, in the same run (goal: within 1.5x). Median of three.
//   bench_vat_return [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "reports/vat/REP_DPH_PriznanieVST_2012.h"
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
    std::printf("VAT return 2016 form: working papers of %d lines, November 2017\n", nRiadkov);
    TBenchSession s;
    const int nPodklady = s.PodkladyDPH(2017, 11, nRiadkov);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    SYS_Global->sExePath = dir.path() + u'/';
    SYS_Global->sRok = QStringLiteral("2017");
    SYS_Global->sDatabaza = QStringLiteral("Bench_2017");
    SYS_Global->sDLauncher2Path = QStringLiteral("/bin/true");
    TREP_DPH_Napocet_PriznanieForm f;
    f.FormCreate();
    f.nSubjektAkt = nPodklady;
    f.FInit(61, 64);
    f.cmbEDane->setCurrentIndex(0); // the Java client, here a program that does nothing
    const TSYS_Params p{{QStringLiteral("p"), nPodklady}};
    std::vector<double> aProcedura, aExport, aPomer, aDialog;
    // The confirmation of the line dialog as soon as it is shown.
    const auto potvrd = [] {
      QTimer::singleShot(0, qApp, [] {
        if (auto* d = qobject_cast<TREP_DPH_PriznanieVST*>(QApplication::activeModalWidget()))
          d->btnOk->click();
      });
    };
    int nRiadkovVysledku = 0;
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      nRiadkovVysledku =
          s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_priznanie_20160101(:p)"), p)
              .RowCount();
      const double nProcedura = Ms(t);
      potvrd();
      t.restart();
      f.btnExportClick();
      const double nExport = Ms(t);
      if (SYS_Error->RunFailed()) {
        std::fprintf(stderr, "bench_vat_return: the export failed\n");
        return 1;
      }
      // Where the rest goes: the line dialog alone, made, shown and confirmed.
      t.restart();
      {
        TREP_DPH_PriznanieVST_2012 d;
        potvrd();
        d.exec();
      }
      const double nDialog = Ms(t);
      if (i == 0) // the first run reads the pages into the cache
        continue;
      aDialog.push_back(nDialog);
      aProcedura.push_back(nProcedura);
      aExport.push_back(nExport);
      aPomer.push_back(nExport / nProcedura);
    }
    const QStringList aSubory = QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files);
    std::printf("  one call of the procedure              %8.1f ms (median of 3), %d rows\n", Median(aProcedura),
                nRiadkovVysledku);
    std::printf("  export of the return (DPH-12)          %8.1f ms (median of 3), %s   ratio %.2f\n", Median(aExport),
                qPrintable(aSubory.value(0)), Median(aPomer));
    std::printf("  of it the line dialog alone            %8.1f ms (median of 3)\n", Median(aDialog));
    std::printf("  goal within 1.5x of the procedure: %s\n", Median(aPomer) <= 1.5 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_return: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
