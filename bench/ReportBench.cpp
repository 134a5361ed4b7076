// A list of 5 000 rows grouped by state, over a real query, prepared and written to
// PDF: pages per second, and the time of the whole run against the query alone;
// then the same prepared report exported to DOCX and RTF against its PDF.
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchReport.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportExport.h"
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

// Render does the main work: it loads the template into a report, binds a dataset, prepares the
// sheets once and hands that one prepared result to the PDF, DOCX and RTF writers. QueryAlone runs
// the same SELECT without a report and DesignerOpen times the editor, both over the connection
// main opened. main collects the times round by round and prints ratios from the best ones. A
// failed check throws EKolmar and ends the program with 1, while a missed goal only prints MISSED.
constexpr int nRows = nBenchReportRows;
constexpr int nRuns = 5;
constexpr double nGoalPagesPerSecond = 100;
constexpr double nGoalExportRatio = 2; // DOCX and RTF against the PDF of the same report

// The clock covers Open alone. The row count is checked after the time is taken, so a short result
// stops the bench instead of passing for a fast query.
double QueryAlone(TSYS_Connection& c) {
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sBenchReportSelect)};
  QElapsedTimer t;
  t.start();
  ds.Open();
  const double ms = Ms(t);
  if (ds.RecordCount() != nRows)
    throw EKolmar(QStringLiteral("the query gave %1 rows").arg(ds.RecordCount()));
  return ms;
}

// Times of one Render in milliseconds. nPrepare includes the query, because the report opens its
// dataset during Prepare.
struct TRun {
  double nPrepare = 0, nPdf = 0, nDocx = 0, nRtf = 0;
  int nPages = 0;
};

// One export of the prepared report through the export layer, timed.
double Export(const TSYS_PreparedReport& prepared, TReportExportKind nKind, const QString& sFile) {
  QElapsedTimer t;
  t.start();
  if (!TSYS_ReportExport::Save(prepared, nKind, sFile))
    throw EKolmar(QStringLiteral("the %1 export failed").arg(TSYS_ReportExport::Extension(nKind)));
  const double ms = Ms(t);
  // The floor is 1000 bytes a page, so 120 pages need at least 120 000 bytes. QFile::size gives 0
  // for a file that does not exist, so a report with pages also fails here when nothing was
  // written.
  if (QFile(sFile).size() < prepared.PageCount() * 1000)
    throw EKolmar(QStringLiteral("the %1 file is too small").arg(TSYS_ReportExport::Extension(nKind)));
  return ms;
}

// The dataset opened by the report itself, the sheets prepared, the PDF written.
TRun Render(TSYS_Connection& c, const QString& sTemplateFile, const QString& sPdf) {
  // Declared before the report, which is given its address, so it is destroyed after the report.
  // It is left unopened here, which puts the query inside the timed Prepare.
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sBenchReportSelect)};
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
  // QString(sPdf) makes a copy because replace edits in place: doklady.pdf becomes doklady.docx
  // beside it. Both exports start from the finished sheets, so their times hold no query or
  // layout, just like nPdf.
  run.nDocx = Export(prepared, TReportExportKind::Docx, QString(sPdf).replace(QLatin1String(".pdf"), QLatin1String(".docx")));
  run.nRtf = Export(prepared, TReportExportKind::Rtf, QString(sPdf).replace(QLatin1String(".pdf"), QLatin1String(".rtf")));
  return run;
}

// What the preview's edit button does for this report: the run's data copied, the
// template read, checked and shown in the designer, its first paint done.
double DesignerOpen(TSYS_Connection& c, const QString& sTemplateFile) {
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sBenchReportSelect)};
  // Opened before the clock starts, unlike in Render: the figure covers copying rows already
  // fetched, not the query.
  ds.Open();
  TSYS_Report report;
  report.LoadFromFile(sTemplateFile);
  report.SetDataSet(QStringLiteral("Master Data"), &ds);
  QElapsedTimer t;
  t.start();
  // Built from the report, so it has to follow SetDataSet. The designer receives it as a shared
  // pointer to const data.
  auto pData = std::make_shared<const TSYS_ReportDesignData>(report);
  TSYS_ReportDesigner designer;
  if (!designer.Open(sTemplateFile))
    throw EKolmar(QStringLiteral("the designer did not open the template"));
  designer.SetData(pData);
  designer.show();
  // No event loop runs here, and show alone may leave painting to a later event. repaint paints at
  // once, which brings the first paint inside the measured time.
  designer.repaint();
  const double ms = Ms(t);
  if (!designer.Expressions().contains(QStringLiteral("\"Master Data\".\"suma\"")))
    throw EKolmar(QStringLiteral("the designer did not get the run's fields"));
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TBenchDatabase db;
    TSYS_Connection c(QStringLiteral("bench_report"));
    db.Connect(c);
    CreateBenchRows(c, nRows);
    QTemporaryDir dir;
    const QString sTemplateFile = dir.filePath(QStringLiteral("frx_doklady.xml"));
    {
      // The inner block destroys the QFile, which flushes and closes it before LoadFromFile reads
      // the template.
      QFile f(sTemplateFile);
      if (!f.open(QIODevice::WriteOnly) || f.write(sBenchReportTemplate) < 0)
        throw EKolmar(QStringLiteral("the template cannot be written"));
    }
    const QString sPdf = dir.filePath(QStringLiteral("doklady.pdf"));
    Render(c, sTemplateFile, sPdf); // warms the server's cache, the fonts and the first-use costs
    std::vector<double> aQuery, aPrepare, aPdf, aDocx, aRtf, aTotal;
    int nPages = 0;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      // Query and render alternate within a round, so a slow spell of the machine tends to touch
      // both sides of their ratio.
      aQuery.push_back(QueryAlone(c));
      const TRun run = Render(c, sTemplateFile, sPdf);
      aPrepare.push_back(run.nPrepare);
      aPdf.push_back(run.nPdf);
      aDocx.push_back(run.nDocx);
      aRtf.push_back(run.nRtf);
      // Summed per run, so Best picks a total that one run really reached. With runs of 300 + 100
      // and 280 + 140 ms it compares 400 and 420, whereas adding the separate bests would give
      // 380.
      aTotal.push_back(run.nPrepare + run.nPdf);
      nPages = run.nPages;
    }
    std::vector<double> aDesigner;
    for (int nRun = 0; nRun < nRuns; ++nRun)
      aDesigner.push_back(DesignerOpen(c, sTemplateFile));
    const double nQuery = Best(aQuery), nTotal = Best(aTotal);
    // Milliseconds to seconds: 250 pages in 2000 ms are 125 pages per second, which meets the goal
    // of 100.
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
    const double nPdf = Best(aPdf);
    // The pairs hold pointers, so the vectors are not copied. The blank in "RTF " keeps its column
    // in line with DOCX.
    for (const auto& [sName, pTimes] : {std::pair{"DOCX", &aDocx}, std::pair{"RTF ", &aRtf}}) {
      const double nRatio = Best(*pTimes) / nPdf;
      std::printf("  %s exported                              %8.1f / %8.1f   ratio to the PDF %.2f (goal <= %.0f: %s)\n",
                  sName, Best(*pTimes), Median(*pTimes), nRatio, nGoalExportRatio,
                  nRatio <= nGoalExportRatio ? "met" : "MISSED");
    }
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
    return 1;
  }
}
