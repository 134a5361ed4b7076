// The export of the VAT return of the 2016 form over working papers of 100 000
// lines (the run: the record read, the computation called, the line dialog filled,
// totalled, shown and confirmed at once, the firm read, the XML written and handed
// to a launcher that does nothing), against one call of its procedure through the
// same connection, in the same run (goal: within 1.5x). Then the return of the
// second quarter of 2014 (the form before 2016, computed by months) over papers of
// 10 000 and 100 000 lines: its procedure, one call per pass whatever the size,
// against one set-based GROUP BY of the same lines (goal: within 3x), and the
// export of a supplementary return (two passes). Then the print over the official
// forms of the second quarter of 2014, 2011 and 2009 (the return and its
// confirmation of filing as FDF files, both forms filled) over papers of 10 000 and
// 100 000 lines, against the DPH-12 or DPH-11 export of the same return: the same
// statements as the export, which sends the computation's alone (goal at both
// sizes), and within 3x of its time (goal). Median of three.
//   bench_vat_return [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "support/AcroForm.h"
#include "reports/vat/REP_DPHPriznanieForm.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "reports/vat/REP_DPH_PriznanieVST_2012.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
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

// The print of the second quarter of nRok over papers of nRiadkov lines against the
// export of the same return; false when a goal is missed or a run fails.
bool Tlac(int nRok, int nRiadkov) {
  TBenchSession s;
  const int nPodklady = s.PodkladyDPH(nRok, 5, nRiadkov);
  s.owner.ExecScript(QStringLiteral(
      "UPDATE ksz.podklady_dph_hlavicka SET obdobie_mesiac = 0, obdobie_stvrtrok = 2, mesiac_od = 4, mesiac_do = 6;"
      "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (%1, 'N', '204') "
      "  ON CONFLICT (rok) DO UPDATE SET mesacny_platca = 'N', danove_obdobie = '204';"
      "ANALYZE ksz.podklady_dph_polozka; ANALYZE ksz.podklady_dph_hlavicka;").arg(nRok));
  Q_UNUSED(nPodklady);
  QTemporaryDir dir;
  for (const char* sPriecinok : {"XML", "FDF", "PDF"})
    QDir().mkpath(dir.filePath(QLatin1String(sPriecinok)));
  SYS_Global->sExePath = dir.path() + u'/';
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sDatabaza = QStringLiteral("Bench_%1").arg(nRok);
  const TSYS_DocumentOpener fOpener = SYS_DocumentOpener();
  SYS_DocumentOpener() = [](const QUrl&) { return true; };
  TREP_DPHPriznanieForm f;
  f.FormCreate();
  if (!f.FInit(61, 64)) {
    std::fprintf(stderr, "bench_vat_return: the dialog of %d did not open\n", nRok);
    return false;
  }
  const TREP_DPH_PriznanieFdf::TTlacivo& t = nRok >= 2012   ? TREP_DPH_PriznanieFdf::Tlacivo2012()
                                             : nRok >= 2011 ? TREP_DPH_PriznanieFdf::Tlacivo2011()
                                             : nRok >= 2010 ? TREP_DPH_PriznanieFdf::Tlacivo2010()
                                                            : TREP_DPH_PriznanieFdf::Tlacivo2009();
  for (const QString& sFormular : {t.sVykaz, t.sPotvrdenie}) {
    QFile pdf(dir.filePath(QStringLiteral("PDF/") + sFormular + QStringLiteral(".pdf")));
    pdf.open(QIODevice::WriteOnly);
    pdf.write(AcroFormPdf({QStringLiteral("icdph"), QStringLiteral("01"), QStringLiteral("01des"),
                           QStringLiteral("rok"), t.aVysledky[0].first}));
  }
  f.cmbEDane->setCurrentIndex(2); // the file only
  std::vector<double> aExport, aTlac, aPomer;
  qint64 nExportPrikazov = 0, nTlacPrikazov = 0;
  for (int i = 0; i < 4; ++i) {
    Potvrd();
    TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer c;
    c.start();
    f.btnExportClick();
    const double nExport = Ms(c);
    nExportPrikazov = trips.WithoutSavepoints();
    Potvrd();
    trips.Reset();
    c.restart();
    f.bCreatePDF = true;
    f.FRun();
    const double nTlac = Ms(c);
    nTlacPrikazov = trips.WithoutSavepoints();
    if (SYS_Error->RunFailed()) {
      std::fprintf(stderr, "bench_vat_return: the print of %d failed\n", nRok);
      SYS_DocumentOpener() = fOpener;
      return false;
    }
    if (i == 0)
      continue;
    aExport.push_back(nExport);
    aTlac.push_back(nTlac);
    aPomer.push_back(nTlac / nExport);
  }
  SYS_DocumentOpener() = fOpener;
  // Each form's file, one a second at most (the name carries the time to the second).
  const QDir fdf(dir.filePath(QStringLiteral("FDF")));
  const bool bSubory = !fdf.entryList({t.sVykaz + QStringLiteral("_*.fdf")}).isEmpty() &&
                       !fdf.entryList({t.sPotvrdenie + QStringLiteral("_*.fdf")}).isEmpty();
  const bool bSplnene = nTlacPrikazov == nExportPrikazov && bSubory && (nRiadkov < 100000 || Median(aPomer) <= 3);
  std::printf("  %d, %6d lines: print %s + %s %8.1f ms, %lld statements; export %8.1f ms, %lld statements   "
              "ratio %.2f: %s\n",
              nRok, nRiadkov, qPrintable(t.sVykaz), qPrintable(t.sPotvrdenie), Median(aTlac),
              qlonglong(nTlacPrikazov), Median(aExport), qlonglong(nExportPrikazov), Median(aPomer),
              bSplnene ? "met" : "MISSED");
  return bSplnene;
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
    std::printf("VAT return before 2016 printed over its official forms, second quarter\n");
    bool bTlac = true;
    for (const int nRok : {2014, 2011, 2009})
      for (const int n : {10000, 100000})
        bTlac = Tlac(nRok, n) && bTlac;
    std::printf("  goal the export's statements at both sizes and within 3x of it over 100000 lines: %s\n",
                bTlac ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_return: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
