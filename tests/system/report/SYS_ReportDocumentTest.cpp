#include "BenchData.h"
#include "BenchReport.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/TestDatabase.h"
#include "system/data/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportExport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// LibreOffice converts a document to PDF beside it, with a profile of the test's
// own so that it neither meets another running office nor leaves settings behind.
QString ConvertToPdf(const QString& sOffice, const QString& sFile, const QString& sProfile) {
  QProcess process;
  process.start(sOffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(sProfile).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), QFileInfo(sFile).absolutePath(), sFile});
  EXPECT_TRUE(process.waitForFinished(600'000)) << "soffice did not end";
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QFileInfo info(sFile);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

int PdfPages(const QString& sPdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(RunTool(QStringLiteral("pdfinfo"), {sPdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList Words(const QString& s) { return s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

} // namespace

// The benchmark's 93-page list, exported to DOCX and RTF, opens in LibreOffice on
// as many pages as the report has, and its first page reads word for word as the
// PDF export's: the page header and footer stand in the document's header and
// footer and every other text in its place.
TEST(SYS_ReportDocument, DocxAndRtfOpenInLibreOfficeAsThePdf) {
  const QString sOffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (sOffice.isEmpty())
    GTEST_SKIP() << "LibreOffice (soffice) is not installed, so the DOCX and RTF exports cannot be opened; "
                    "scripts/install-deps.sh installs it";
  TTestDatabase db;
  TSYS_Connection c(QStringLiteral("documents"));
  c.Connect(db.Info());
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  CreateBenchRows(c, nBenchReportRows);
  TSYS_DataSet ds(&c, QStringLiteral("Master Data"));
  ds.SQL = QStringList{QString::fromLatin1(sBenchReportSelect)};
  TReportFolder folder;
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_doklady.xml"), QString::fromUtf8(sBenchReportTemplate)));
  report.SetDataSet(QStringLiteral("Master Data"), &ds);
  const TSYS_PreparedReport prepared = report.Prepare();
  ASSERT_EQ(prepared.PageCount(), 93);

  const QString sPdf = folder.File(QStringLiteral("doklady.pdf"));
  ASSERT_TRUE(TSYS_ReportExport::SavePdf(prepared, sPdf));
  const QStringList aFirstPage = Words(PdfText(sPdf, 1));
  ASSERT_GT(aFirstPage.size(), 200);
  for (const TReportExportKind nKind : {TReportExportKind::Docx, TReportExportKind::Rtf}) {
    const QString sExt = TSYS_ReportExport::Extension(nKind);
    SCOPED_TRACE(sExt.toStdString());
    const QString sFile = folder.File(QStringLiteral("doklady-%1.%1").arg(sExt));
    ASSERT_TRUE(TSYS_ReportExport::Save(prepared, nKind, sFile));
    const QString sOfficePdf = ConvertToPdf(sOffice, sFile, folder.File(QStringLiteral("profile")));
    ASSERT_TRUE(QFileInfo::exists(sOfficePdf));
    EXPECT_EQ(PdfPages(sOfficePdf), prepared.PageCount());
    EXPECT_EQ(Words(PdfText(sOfficePdf, 1)), aFirstPage);
  }
}
