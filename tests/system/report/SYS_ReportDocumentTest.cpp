#include "BenchData.h"
#include "BenchReport.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/TestDatabase.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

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

namespace {

QByteArray ZipEntry(const QString& sZip, const QString& sName) {
  QuaZip zip(sZip);
  if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(sName)) {
    ADD_FAILURE() << "no " << sName.toStdString() << " in " << sZip.toStdString();
    return QByteArray();
  }
  QuaZipFile f(&zip);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A picture, a QR code, a framed and filled text and a slanted line stay in boxes
// at their places on the page; the picture and the QR code as PNG of their
// proportions, the slanted line drawn as one.
TEST(SYS_ReportDocument, PicturesAndFramesStayInBoxesAsPng) {
  TSYS_PreparedReport report;
  TSYS_PreparedReport::TSheet sheet;
  sheet.size = QSizeF(794, 1123);
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  TSYS_PreparedReport::TItem picture;
  picture.nKind = TReportObjectKind::Picture;
  picture.rect = QRectF(100, 200, 80, 40);
  picture.picture = logo;
  TSYS_PreparedReport::TItem qr = picture;
  qr.nKind = TReportObjectKind::QrCode;
  qr.sText = QStringLiteral("SPD*1.0*ACC:SK3112000000198742637541");
  qr.rect = QRectF(300, 200, 120, 120);
  TSYS_PreparedReport::TItem framed;
  framed.sText = QStringLiteral("Rámik s pozadím");
  framed.rect = QRectF(100, 400, 200, 30);
  framed.font = QFont(QStringLiteral("Liberation Sans"), 9);
  framed.nFrame = frAll;
  framed.fill = QColor(0xEE, 0xEE, 0x00);
  TSYS_PreparedReport::TItem slanted;
  slanted.nKind = TReportObjectKind::Line;
  slanted.rect = QRectF(100, 500, 200, 50);
  sheet.aItems = {picture, qr, framed, slanted};
  report.aSheets.push_back(sheet);

  TReportFolder folder;
  const QString sDocx = folder.File(QStringLiteral("a.docx")), sRtf = folder.File(QStringLiteral("a.rtf"));
  ASSERT_TRUE(TSYS_ReportExport::SaveDocx(report, sDocx));
  ASSERT_TRUE(TSYS_ReportExport::SaveRtf(report, sRtf));

  const QString sXml = QString::fromUtf8(ZipEntry(sDocx, QStringLiteral("word/document.xml")));
  // Positions in twips: 1/96 inch is 15 of them.
  for (const char* s : {"w:x=\"1500\" w:y=\"3000\"", "w:x=\"4500\" w:y=\"3000\"", "w:x=\"1500\" w:y=\"6000\"",
                        "w:x=\"1500\" w:y=\"7500\""})
    EXPECT_TRUE(sXml.contains(QLatin1String(s))) << s;
  EXPECT_TRUE(sXml.contains(QStringLiteral("Rámik s pozadím")));
  EXPECT_TRUE(sXml.contains(QStringLiteral("w:fill=\"EEEE00\"")));
  EXPECT_EQ(sXml.count(QStringLiteral("<w:drawing>")), 3);
  const QImage image1 = QImage::fromData(ZipEntry(sDocx, QStringLiteral("word/media/image1.png")), "PNG");
  ASSERT_FALSE(image1.isNull());
  EXPECT_EQ(image1.width(), 2 * image1.height()); // the picture's box, 80 × 40
  EXPECT_EQ(image1.pixelColor(image1.width() / 2, image1.height() / 2), QColor(Qt::red));
  const QImage image2 = QImage::fromData(ZipEntry(sDocx, QStringLiteral("word/media/image2.png")), "PNG");
  EXPECT_EQ(image2.width(), image2.height());
  EXPECT_FALSE(QImage::fromData(ZipEntry(sDocx, QStringLiteral("word/media/image3.png")), "PNG").isNull());

  QFile rtf(sRtf);
  ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
  const QByteArray aRtf = rtf.readAll();
  EXPECT_TRUE(aRtf.startsWith("{\\rtf1"));
  EXPECT_EQ(aRtf.count("\\pngblip"), 3);
  EXPECT_TRUE(aRtf.contains("\\posx1500\\pvpg\\posy3000"));
  EXPECT_TRUE(aRtf.contains("R\\u225?mik s pozad\\u237?m"));
  // The first picture's digits read back as the PNG written.
  const qsizetype nStart = aRtf.indexOf('\n', aRtf.indexOf("\\pngblip")) + 1;
  const QByteArray aHex = aRtf.mid(nStart, aRtf.indexOf('}', nStart) - nStart).replace('\n', "");
  EXPECT_EQ(QImage::fromData(QByteArray::fromHex(aHex), "PNG").size(), image1.size());
}
