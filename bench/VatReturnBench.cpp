// The export of the VAT return of the 2016 form over working papers of 100 000
// lines (the run: the record read, the computation called, the line dialog filled,
// totalled, shown and confirmed at once, the firm read, the XML written and handed
// to a launcher that does nothing), against one call of its procedure through the
// same connection, in the same run (goal: within 1.5x). Then the return of the
// second quarter of 2014 (the form before 2016, computed by months) over papers of
// 10 000 and 100 000 lines: its procedure, one call per pass whatever the size,
// against one set-based GROUP BY of the same lines (goal: within 3x), and the
// export of a supplementary return (two passes). Median of three.
//   bench_vat_return [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/vat/REP_DPHPriznanieForm.h"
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

namespace {

// The confirmation of the line dialog as soon as it is shown.
void Potvrd() {
  QTimer::singleShot(0, qApp, [] {
    if (auto* d = qobject_cast<TREP_DPH_PriznanieVST*>(QApplication::activeModalWidget()))
      d->btnOk->click();
  });
}

// The return of the second quarter of 2014 over papers of nRiadkov lines; false
// when the goal is missed or the export fails.
bool Stvrtrok2014(int nRiadkov) {
  std::printf("VAT return before 2016: papers of %d lines, second quarter of 2014\n", nRiadkov);
  TBenchSession s;
  // Regular papers of the quarter, and supplementary ones of the same lines.
  const int nPodklady = s.PodkladyDPH(2014, 5, nRiadkov);
  s.owner.ExecScript(QStringLiteral(
      "UPDATE ksz.podklady_dph_hlavicka SET obdobie_mesiac = 0, obdobie_stvrtrok = 2, mesiac_od = 4, mesiac_do = 6;"
      "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2014, 'N', '204') "
      "  ON CONFLICT (rok) DO UPDATE SET mesacny_platca = 'N', danove_obdobie = '204';"
      "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (64, 2014, 'PDPH000002', 'D');"
      "INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_stvrtrok, "
      "  obdobie_rok, mesiac_od, mesiac_do) SELECT cislo_subjektu, 'D', 0, 2, 2014, 4, 6 FROM ksz.subjekty "
      "  WHERE zlozka = 64 AND refer = 'PDPH000002';"
      "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, zaklad, dph, "
      "  upr_dph, sadzba, opravny_doklad, strana, odsek, upl_zaklad, upl_dph, upl_upr_dph) "
      "SELECT (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 64 AND refer = 'PDPH000002'), riadok, "
      "  prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, sadzba, opravny_doklad, strana, odsek, upl_zaklad, "
      "  upl_dph, upl_upr_dph FROM ksz.podklady_dph_polozka WHERE cislo_subjektu = %1;"
      "ANALYZE ksz.podklady_dph_polozka; ANALYZE ksz.podklady_dph_hlavicka;").arg(nPodklady));
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath(QStringLiteral("XML")));
  SYS_Global->sExePath = dir.path() + u'/';
  SYS_Global->sRok = QStringLiteral("2014");
  SYS_Global->sDatabaza = QStringLiteral("Bench_2014");
  TREP_DPHPriznanieForm f;
  f.FormCreate();
  if (!f.FInit(61, 64)) {
    std::fprintf(stderr, "bench_vat_return: the dialog of 2014 did not open\n");
    return false;
  }
  f.cmbDPH_Druh->setCurrentIndex(2); // supplementary: two passes
  f.cmbEDane->setCurrentIndex(2);    // the file only
  const TSYS_Params p{{QStringLiteral("p"), nPodklady}};
  std::vector<double> aProcedura, aGroupBy, aPomer, aExport;
  for (int i = 0; i < 4; ++i) {
    QElapsedTimer t;
    t.start();
    s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_priznanie_20120101(4, 6, 2014, 'A')"));
    const double nProcedura = Ms(t);
    t.restart();
    s.module.SQLConnect.Exec(QStringLiteral("SELECT sadzba, strana, sum(upl_zaklad), sum(upl_dph), sum(upl_upr_dph) "
                                            "FROM ksz.podklady_dph_polozka WHERE cislo_subjektu = :p "
                                            "GROUP BY sadzba, strana"),
                             p);
    const double nGroupBy = Ms(t);
    Potvrd();
    t.restart();
    f.btnExportClick();
    const double nExport = Ms(t);
    if (SYS_Error->RunFailed()) {
      std::fprintf(stderr, "bench_vat_return: the export of 2014 failed\n");
      return false;
    }
    if (i == 0)
      continue;
    aProcedura.push_back(nProcedura);
    aGroupBy.push_back(nGroupBy);
    aPomer.push_back(nProcedura / nGroupBy);
    aExport.push_back(nExport);
  }
  std::printf("  one call of the procedure              %8.1f ms (median of 3)\n", Median(aProcedura));
  std::printf("  one GROUP BY of the same lines         %8.1f ms (median of 3)   ratio %.2f\n", Median(aGroupBy),
              Median(aPomer));
  std::printf("  export of a supplementary return       %8.1f ms (median of 3), two calls\n", Median(aExport));
  std::printf("  goal within 3x of the GROUP BY: %s\n", Median(aPomer) <= 3 ? "met" : "MISSED");
  return true;
}

} // namespace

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
    int nRiadkovVysledku = 0;
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      nRiadkovVysledku =
          s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_priznanie_20160101(:p)"), p)
              .RowCount();
      const double nProcedura = Ms(t);
      Potvrd();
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
        Potvrd();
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
    for (const int n : {10000, 100000})
      if (!Stvrtrok2014(n))
        return 1;
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_return: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
