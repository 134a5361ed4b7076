#include "support/PartnerList.h"
#include "support/ReportTools.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_ReportPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The page numbers the footers of a printed PDF show, page by page.
QList<int> PrintedPages(const QString& sPdf) {
  const QString sInfo = RunTool(QStringLiteral("pdfinfo"), {sPdf});
  const int nPages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(sInfo).captured(1).toInt();
  QList<int> a;
  for (int i = 1; i <= nPages; ++i)
    a.append(QRegularExpression(QStringLiteral("Strana (\\d+) z")).match(PdfText(sPdf, i)).captured(1).toInt());
  return a;
}

QList<int> Range(int nFrom, int nTo) {
  QList<int> a;
  for (int i = nFrom; i <= nTo; ++i)
    a.append(i);
  return a;
}

} // namespace

// The range and the copies of the print job decide which sheets come out, and how
// often: 1 to 9999 and no range print all, a range past the end stops at the last.
TEST(SYS_ReportPrinter, RangeAndCopiesToPdf) {
  TPartnerList t(150);
  const TSYS_PreparedReport prepared = t.report.Prepare();
  const int n = prepared.PageCount();
  ASSERT_GE(n, 4);
  const struct {
    int nOd, nDo, nPocet;
    QList<int> aExpected;
  } aCases[] = {
      {1, 9999, 1, Range(1, n)},
      {0, 0, 1, Range(1, n)},
      {2, 3, 1, {2, 3}},
      {2, 3, 2, {2, 3, 2, 3}},
      {3, 9999, 1, Range(3, n)},
      {n, n, 3, {n, n, n}},
  };
  int nCase = 0;
  for (const auto& c : aCases) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString sPdf = t.folder.File(QStringLiteral("tlac%1.pdf").arg(++nCase));
    printer.setOutputFileName(sPdf);
    TSYS_ReportPrinter::Setup(printer, TSYS_PrintJob{QString(), c.nPocet, c.nOd, c.nDo}, prepared);
    EXPECT_EQ(printer.copyCount(), c.nPocet);
    TSYS_ReportPrinter::PrintTo(printer, prepared);
    EXPECT_EQ(PrintedPages(sPdf), c.aExpected) << c.nOd << "-" << c.nDo << " x" << c.nPocet;
  }
}

// Each sheet goes out in the orientation of its page; the dialog offers the report's pages
// and starts with the job's range and copies.
TEST(SYS_ReportPrinter, OrientationAndDialogPrefilled) {
  TPartnerList t(30);
  t.report.Pages().front()->Orientation = QPageLayout::Landscape;
  const TSYS_PreparedReport prepared = t.report.Prepare();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString sPdf = t.folder.File(QStringLiteral("naležato.pdf"));
  printer.setOutputFileName(sPdf);
  TSYS_ReportPrinter::Setup(printer, TSYS_PrintJob{QString(), 2, 1, 1}, prepared);
  TSYS_ReportPrinter::PrintTo(printer, prepared);
  const QString sInfo = RunTool(QStringLiteral("pdfinfo"), {sPdf});
  EXPECT_TRUE(sInfo.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))))
      << sInfo.toStdString();
  EXPECT_TRUE(sInfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));

  QPrinter other(QPrinter::HighResolution);
  TSYS_ReportPrinter::Setup(other, TSYS_PrintJob{QString(), 3, 2, 4}, prepared);
  std::unique_ptr<QPrintDialog> pDialog(TSYS_ReportPrinter::CreateDialog(other, prepared, nullptr));
  EXPECT_EQ(pDialog->minPage(), 1);
  EXPECT_EQ(pDialog->maxPage(), prepared.PageCount());
  EXPECT_EQ(pDialog->printRange(), QAbstractPrintDialog::PageRange);
  EXPECT_EQ(pDialog->fromPage(), 2);
  EXPECT_EQ(pDialog->toPage(), std::min(4, prepared.PageCount()));
  EXPECT_EQ(pDialog->printer()->copyCount(), 3);
}
