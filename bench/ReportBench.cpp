// A list of 5 000 rows grouped by state, over a real query, prepared and written to
// PDF: pages per second, and the time of the whole run against the query alone.
#include "BenchFigures.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "support/SharedObjects.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportDesignData.h"
#include "system/ui/report/SYS_ReportDesigner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nRows = 5000;
constexpr int nRuns = 5;
constexpr double nGoalPagesPerSecond = 100;

const char* const sSelect = "SELECT id, refer, nazov, stav, suma, datum FROM bench_rows ORDER BY stav, id";

const char* const sTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report font="Arial" size="9">
  <page name="Page1" paper="A4" margin-left="15" margin-top="12" margin-right="10" margin-bottom="12">
    <report-title name="ReportTitle" height="36">
      <text name="Nadpis" width="699" height="26" size="14" style="bold">Zoznam dokladov</text>
    </report-title>
    <page-header name="PageHeader" height="26">
      <text name="HCislo" top="4" width="50" height="18" style="bold" align="right">Č.</text>
      <text name="HRefer" left="58" top="4" width="100" height="18" style="bold">Doklad</text>
      <text name="HNazov" left="166" top="4" width="300" height="18" style="bold">Odberateľ</text>
      <text name="HDatum" left="474" top="4" width="90" height="18" style="bold" align="center">Dátum</text>
      <text name="HSuma" left="572" top="4" width="127" height="18" style="bold" align="right">Suma €</text>
      <line name="HCiara" top="24" width="699" line-width="1.5"/>
    </page-header>
    <group-header name="GroupHeader" height="26" condition='"Master Data"."stav"'>
      <text name="GStav" top="6" height="18" style="bold" grow="width">['Stav: ' + "Master Data"."stav"]</text>
    </group-header>
    <master-data name="MasterData" dataset="Master Data" height="18">
      <text name="DCislo" width="50" height="18" align="right" valign="center">["Master Data"."id"]</text>
      <text name="DRefer" left="58" width="100" height="18" valign="center">["Master Data"."refer"]</text>
      <text name="DNazov" left="166" width="300" height="18" valign="center">["Master Data"."nazov"]</text>
      <text name="DDatum" left="474" width="90" height="18" align="center" valign="center">["Master Data"."datum"]</text>
      <text name="DSuma" left="572" width="127" height="18" align="right" valign="center" format="#,##0.00">["Master Data"."suma"]</text>
    </master-data>
    <group-footer name="GroupFooter" height="28">
      <line name="GCiara" left="572" top="2" width="127"/>
      <text name="GPocet" left="58" top="4" width="300" height="18" style="bold">Počet: [COUNT(MasterData)]</text>
      <text name="GSuma" left="572" top="4" width="127" height="18" style="bold" align="right" format="#,##0.00">[SUM("Master Data"."suma", MasterData)]</text>
    </group-footer>
    <summary name="Summary" height="30">
      <text name="SSuma" left="572" top="8" width="127" height="18" style="bold" align="right" format="#,##0.00">[SUM("Master Data"."suma", MasterData)]</text>
    </summary>
    <page-footer name="PageFooter" height="24">
      <line name="PCiara" top="2" width="699"/>
      <text name="PStrana" left="499" top="6" width="200" height="16" size="8" align="right">Strana [Page#] z [TotalPages#]</text>
    </page-footer>
  </page>
</report>
)";

double QueryAlone(TSYS_Connection& c) {
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sSelect)};
  QElapsedTimer t;
  t.start();
  ds.Open();
  const double ms = Ms(t);
  if (ds.RecordCount() != nRows)
    throw EKolmar(QStringLiteral("the query gave %1 rows").arg(ds.RecordCount()));
  return ms;
}

struct TRun {
  double nPrepare = 0, nPdf = 0;
  int nPages = 0;
};

// The dataset opened by the report itself, the sheets prepared, the PDF written.
TRun Render(TSYS_Connection& c, const QString& sTemplateFile, const QString& sPdf) {
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sSelect)};
  TSYS_Report report;
  report.LoadFromFile(sTemplateFile);
  report.SetDataSet(QStringLiteral("Master Data"), &ds);
  TRun run;
  QElapsedTimer t;
  t.start();
  const TSYS_PreparedReport prepared = report.Prepare();
  run.nPrepare = Ms(t);
  t.restart();
  prepared.SavePdf(sPdf);
  run.nPdf = Ms(t);
  run.nPages = prepared.PageCount();
  if (QFile(sPdf).size() < run.nPages * 1000)
    throw EKolmar(QStringLiteral("the PDF is too small"));
  return run;
}

// What the preview's edit button does for this report: the run's data copied, the
// template read, checked and shown in the designer, its first paint done.
double DesignerOpen(TSYS_Connection& c, const QString& sTemplateFile) {
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sSelect)};
  ds.Open();
  TSYS_Report report;
  report.LoadFromFile(sTemplateFile);
  report.SetDataSet(QStringLiteral("Master Data"), &ds);
  QElapsedTimer t;
  t.start();
  auto pData = std::make_shared<const TSYS_ReportDesignData>(report);
  TSYS_ReportDesigner designer;
  if (!designer.Open(sTemplateFile))
    throw EKolmar(QStringLiteral("the designer did not open the template"));
  designer.SetData(pData);
  designer.show();
  designer.repaint();
  const double ms = Ms(t);
  if (!designer.Expressions().contains(QStringLiteral("\"Master Data\".\"suma\"")))
    throw EKolmar(QStringLiteral("the designer did not get the run's fields"));
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const TSharedObjects shared;
  try {
    TBenchDatabase db;
    TSYS_Connection c(QStringLiteral("bench_report"));
    db.Connect(c);
    CreateBenchRows(c, nRows);
    QTemporaryDir dir;
    const QString sTemplateFile = dir.filePath(QStringLiteral("frx_doklady.xml"));
    {
      QFile f(sTemplateFile);
      if (!f.open(QIODevice::WriteOnly) || f.write(sTemplate) < 0)
        throw EKolmar(QStringLiteral("the template cannot be written"));
    }
    const QString sPdf = dir.filePath(QStringLiteral("doklady.pdf"));
    Render(c, sTemplateFile, sPdf); // warms the server's cache, the fonts and the first-use costs
    std::vector<double> aQuery, aPrepare, aPdf, aTotal;
    int nPages = 0;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      aQuery.push_back(QueryAlone(c));
      const TRun run = Render(c, sTemplateFile, sPdf);
      aPrepare.push_back(run.nPrepare);
      aPdf.push_back(run.nPdf);
      aTotal.push_back(run.nPrepare + run.nPdf);
      nPages = run.nPages;
    }
    std::vector<double> aDesigner;
    for (int nRun = 0; nRun < nRuns; ++nRun)
      aDesigner.push_back(DesignerOpen(c, sTemplateFile));
    const double nQuery = Best(aQuery), nTotal = Best(aTotal);
    const double nPagesPerSecond = nPages / (nTotal / 1000);
    std::printf("report of %d rows in 3 groups, %d pages, best / median of %d runs (ms)\n", nRows, nPages, nRuns);
    std::printf("  TSYS_DataSet::Open of the query alone      %8.1f / %8.1f\n", nQuery, Median(aQuery));
    std::printf("  prepare (query, layout, expressions)       %8.1f / %8.1f\n", Best(aPrepare), Median(aPrepare));
    std::printf("  PDF written                                %8.1f / %8.1f\n", Best(aPdf), Median(aPdf));
    std::printf("  prepared and written                       %8.1f / %8.1f   ratio to the query %.1f\n", nTotal,
                Median(aTotal), nTotal / nQuery);
    std::printf("  designer open (data copied, shown)         %8.1f / %8.1f   ratio to the PDF %.2f (goal < 300 ms: %s)\n",
                Best(aDesigner), Median(aDesigner), Best(aDesigner) / Best(aPdf),
                Best(aDesigner) < 300 ? "met" : "MISSED");
    std::printf("  pages per second                           %8.0f   (goal >= %.0f: %s)\n", nPagesPerSecond,
                nGoalPagesPerSecond, nPagesPerSecond >= nGoalPagesPerSecond ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
    return 1;
  }
}
