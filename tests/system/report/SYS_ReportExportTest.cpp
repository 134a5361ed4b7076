/*
 * Exports prepared reports to files and checks them by reading them back with tools that know
 * nothing of the exporter: a zip and XML reader, PDF text, a text document, image loading. Larger
 * tests fill a TPartnerList, call Prepare() once and hand that one result to the exporter, so
 * formats can be compared with each other and with the records. Text() and OneSheet() build small
 * sheets by hand where exact positions matter. SYS_Error and TSYS_ReportExport::MailProgram
 * outlive a single call, so tests reset the former before a call that should fail and put the
 * latter back afterwards.
 */
#include "support/PartnerList.h"
#include "support/ReportTools.h"
#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportExport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QThread>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Expected amounts and the number cells read by ReadXlsx() both pass through this one format, so
// they compare as equal texts.
QString Money(const Currency& c) { return FormatCurr(QStringLiteral("#,##0.00"), c); }

// A file that cannot be opened reads like an empty one. Callers rely on the comparison that
// follows to fail, as the byte-order-mark check does in ReadCsv().
QByteArray ReadAll(const QString& sFile) {
  QFile f(sFile);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QuaZipFile reads whichever entry is current in the archive, so setCurrentFile() has to come
// first. An absent entry is recorded as a failure and read as empty bytes, which lets the caller
// run on to its own checks.
QByteArray ZipEntry(QuaZip& zip, const QString& sName) {
  if (!zip.setCurrentFile(sName)) {
    ADD_FAILURE() << "no " << sName.toStdString() << " in the workbook";
    return QByteArray();
  }
  QuaZipFile f(&zip);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first sheet of a workbook: per row the cells' texts by column, a number cell
// written back as an amount.
QList<QStringList> ReadXlsx(const QString& sPath) {
  QuaZip zip(sPath);
  if (!zip.open(QuaZip::mdUnzip)) {
    ADD_FAILURE() << "not a zip: " << sPath.toStdString();
    return {};
  }
  // Text cells hold an index into this table, not the text itself, so the table has to be complete
  // before the sheet is read. IncludeChildElements joins a string that is stored in several
  // formatted runs.
  QStringList aShared;
  QXmlStreamReader s(ZipEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
  while (!s.atEnd())
    if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
      aShared.append(s.readElementText(QXmlStreamReader::IncludeChildElements));
  QList<QStringList> aRows;
  QXmlStreamReader r(ZipEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
  int nCol = 0;
  QString sType;
  while (!r.atEnd()) {
    r.readNext();
    // Rows are counted as they occur; their own row number is not read, so a number skipped in the
    // sheet leaves no gap in the result.
    if (r.isStartElement() && r.name() == QLatin1String("row"))
      aRows.append(QStringList());
    else if (r.isStartElement() && r.name() == QLatin1String("c")) {
      // The letters of the cell reference are a base-26 number with A as 1, and digits are
      // skipped: "C7" gives 3, "AB12" gives 1 * 26 + 2 = 28.
      const QString sRef = r.attributes().value(QLatin1String("r")).toString();
      nCol = 0;
      for (QChar ch : sRef)
        if (ch.isLetter())
          nCol = nCol * 26 + (ch.unicode() - 'A' + 1);
      // Kept until the cell's value element arrives, because the type stands on the outer element
      // and the value in the inner one.
      sType = r.attributes().value(QLatin1String("t")).toString();
    } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
      const QString v = r.readElementText();
      QStringList& aRow = aRows.back();
      // Cells without a value add nothing, so the gap before the next value is filled here: after
      // A, a value in D grows the row from 1 to 4 texts. Blank cells at the end of a row are not
      // filled, which is why a row can be shorter than its CSV counterpart.
      while (aRow.size() < nCol)
        aRow.append(QString());
      // Type "s" is looked up in the shared strings, where an index out of range gives an empty
      // text. A value of another type is parsed as an amount.
      aRow[nCol - 1] = sType == QLatin1String("s") ? aShared.value(v.toInt()) : Money(*Currency::Parse(v));
    }
  }
  // The loop also ends on malformed or empty XML, so without this check a partly read sheet would
  // pass for a whole one.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return aRows;
}

// The non-empty cells of a row as words, as a PDF's text shows them.
QString Words(const QStringList& aCells) {
  // Empty cells leave double spaces that simplified() folds: "1", "", "Nitra" becomes "1 Nitra".
  return aCells.join(u' ').simplified();
}

// Sorting makes the comparison independent of the order in which the PDF text lists its lines,
// while repeated lines such as page headers still have to occur equally often.
QStringList SortedWords(const QList<QStringList>& aRows) {
  QStringList a;
  for (const QStringList& row : aRows)
    a.append(Words(row));
  a.removeAll(QString());
  a.sort();
  return a;
}

// Form feeds split as well, so the last line of one page and the first of the next never merge
// into one.
QStringList SortedPdfLines(const QString& sPdf) {
  QStringList a;
  for (const QString& s : PdfText(sPdf).split(QRegularExpression(QStringLiteral("[\\r\\n\\f]+"))))
    if (!s.simplified().isEmpty())
      a.append(s.simplified());
  a.sort();
  return a;
}

// Splits plainly at semicolons and line ends without regard to quotes, so it suits data whose
// values contain neither. A row of semicolons alone stays as a row of empty texts; the empty part
// after the final line end is dropped.
QList<QStringList> ReadCsv(const QString& sFile) {
  QByteArray a = ReadAll(sFile);
  EXPECT_TRUE(a.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
  QList<QStringList> aRows;
  for (const QString& s : QString::fromUtf8(a.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    aRows.append(s.split(u';'));
  return aRows;
}

// Position and width are in sheet units of 1/96 inch, and the height is fixed at 18. The name is
// made from the position, so two texts at different places get different names.
TSYS_PreparedReport::TItem Text(const QString& s, double nLeft, double nTop, double nWidth = 60,
                                Qt::Alignment align = Qt::AlignLeft) {
  TSYS_PreparedReport::TItem item;
  item.sName = QStringLiteral("T%1_%2").arg(nLeft).arg(nTop);
  item.sText = s;
  item.rect = QRectF(nLeft, nTop, nWidth, 18);
  item.font = QFont(QStringLiteral("Liberation Sans"), 9);
  item.align = align | Qt::AlignTop;
  return item;
}

TSYS_PreparedReport OneSheet(std::vector<TSYS_PreparedReport::TItem> aItems) {
  TSYS_PreparedReport r;
  TSYS_PreparedReport::TSheet sheet;
  // A4 in units of 1/96 inch: 210 mm / 25.4 * 96 is about 794, and 297 mm about 1123.
  sheet.size = QSizeF(794, 1123);
  sheet.aItems = std::move(aItems);
  r.aSheets.push_back(std::move(sheet));
  return r;
}

} // namespace

// The spreadsheet and the delimited text of a grouped list hold, row by row, the
// values the PDF prints: records, group headers and sums, the total, page headers
// and footers; amounts are numbers in the spreadsheet.
TEST(SYS_ReportExport, XlsxAndCsvHoldTheValuesOfThePdf) {
  TPartnerList t(90);
  const TSYS_PreparedReport prepared = t.report.Prepare();
  // One sheet would not show how repeated page headers and footers are exported, so the test stops
  // if the list fits on a single one.
  ASSERT_GE(prepared.PageCount(), 2);
  const QString sPdf = t.folder.File(QStringLiteral("p.pdf")), sXlsx = t.folder.File(QStringLiteral("p.xlsx")),
                sCsv = t.folder.File(QStringLiteral("p.csv"));
  ASSERT_TRUE(TSYS_ReportExport::SavePdf(prepared, sPdf));
  ASSERT_TRUE(TSYS_ReportExport::SaveXlsx(prepared, sXlsx));
  ASSERT_TRUE(TSYS_ReportExport::SaveCsv(prepared, sCsv));

  const QList<QStringList> aXlsx = ReadXlsx(sXlsx);
  EXPECT_EQ(SortedWords(aXlsx), SortedPdfLines(sPdf));
  const QList<QStringList> aCsv = ReadCsv(sCsv);
  ASSERT_EQ(aCsv.size(), aXlsx.size());
  for (int i = 0; i < aCsv.size(); ++i) {
    // The CSV row keeps its trailing empty cells while the workbook row ends at its last value, so
    // the shorter one is filled up before comparing. A workbook row longer than its CSV row still
    // fails.
    QStringList aXlsxRow = aXlsx[i];
    while (aXlsxRow.size() < aCsv[i].size())
      aXlsxRow.append(QString());
    EXPECT_EQ(aCsv[i], aXlsxRow) << "row " << i + 1;
  }

  // Every record in one row: number, name, town, date and amount in their columns;
  // the amount a number cell in the workbook.
  int nRecords = 0;
  // contains() on a list compares whole cells, so number 1 does not match a cell "10". Number and
  // name are required together because a number alone could also turn up in a row that is not a
  // record.
  for (const TPartner& p : t.aPartners)
    for (const QStringList& row : aXlsx)
      if (row.contains(QString::number(p.nId)) && row.contains(p.sNazov)) {
        ++nRecords;
        EXPECT_TRUE(row.contains(p.sMesto));
        EXPECT_TRUE(row.contains(p.dDatum.toString(QStringLiteral("dd.MM.yyyy"))));
        EXPECT_TRUE(row.contains(Money(p.nSuma))) << row.join(u'|').toStdString();
      }
  // A record that is left out lowers the count and one repeated on a second row raises it.
  EXPECT_EQ(nRecords, int(t.aPartners.size()));
  EXPECT_EQ(aXlsx.front().value(0), QStringLiteral("Zoznam partnerov"));
}

// Plain text: no frames or lines, no empty line, and no two blank columns side by
// side; right-aligned values stay right-aligned.
TEST(SYS_ReportExport, PlainTextDropsEmptyLinesAndColumns) {
  using TItem = TSYS_PreparedReport::TItem;
  TItem line;
  line.nKind = TReportObjectKind::Line;
  line.rect = QRectF(0, 30, 700, 0);
  // Placed at top 200 and listed before the "x" at top 0, yet expected after it: lines follow
  // their position on the sheet, not the order of the items.
  TItem framed = Text(QStringLiteral("Rám"), 0, 200);
  framed.nFrame = frAll;
  TItem blank = Text(QStringLiteral("   "), 0, 100);
  // In the right-aligned case both amount boxes end at 120, so both amounts must end in the same
  // column: "Spolu 100,00" is 5 + 1 + 6 = 12 characters, and "Suma    1,00" reaches 12 with four
  // spaces. The 600 units between "A" and "B" shrink to one space.
  const struct {
    const char* sCase;
    std::vector<TItem> aItems;
    QString sExpected;
  } aCases[] = {
      {"far apart on one row", {Text(QStringLiteral("A"), 0, 0), Text(QStringLiteral("B"), 600, 0)}, QStringLiteral("A B\r\n")},
      {"rows far apart, a blank text between",
       {Text(QStringLiteral("prvý"), 0, 0), blank, Text(QStringLiteral("druhý"), 0, 400)},
       QStringLiteral("prvý\r\ndruhý\r\n")},
      {"right-aligned amounts",
       {Text(QStringLiteral("Suma"), 0, 0), Text(QStringLiteral("1,00"), 60, 0, 60, Qt::AlignRight),
        Text(QStringLiteral("Spolu"), 0, 20), Text(QStringLiteral("100,00"), 60, 20, 60, Qt::AlignRight)},
       QStringLiteral("Suma    1,00\r\nSpolu 100,00\r\n")},
      {"lines and frames left out", {line, framed, Text(QStringLiteral("x"), 0, 0)}, QStringLiteral("x\r\nRám\r\n")},
      {"a text of two lines", {Text(QStringLiteral("a\nb"), 0, 0)}, QStringLiteral("a\r\nb\r\n")},
  };
  for (const auto& c : aCases)
    EXPECT_EQ(TSYS_ReportExport::PlainText(OneSheet(c.aItems)), c.sExpected) << c.sCase;

  TPartnerList t(60);
  const TSYS_PreparedReport prepared = t.report.Prepare();
  const QString sFile = t.folder.File(QStringLiteral("p.txt"));
  ASSERT_TRUE(TSYS_ReportExport::SaveText(prepared, sFile));
  const QStringList aLines = QString::fromUtf8(ReadAll(sFile)).split(QStringLiteral("\r\n"));
  // The final line end leaves an empty last element, so the loops below stop one short of it.
  ASSERT_EQ(aLines.back(), QString()); // the last line ends too
  int nWidth = 0;
  for (int i = 0; i + 1 < aLines.size(); ++i) {
    EXPECT_FALSE(aLines[i].trimmed().isEmpty()) << "empty line " << i + 1;
    EXPECT_FALSE(aLines[i].contains(u'—') || aLines[i].contains(QStringLiteral("--"))) << aLines[i].toStdString();
    nWidth = std::max(nWidth, int(aLines[i].size()));
  }
  // A blank column may separate two columns of text, but the first column may not be blank at all,
  // since that would indent the whole text. Stopping at nWidth - 1 keeps nCol + 1 inside the
  // longest line.
  for (int nCol = 0; nCol + 1 < nWidth; ++nCol) {
    // A line that ends before column n counts as blank there, so a single longer line with a
    // character in that column is enough to make it not blank.
    auto blank = [&](int n) {
      for (int i = 0; i + 1 < aLines.size(); ++i)
        if (n < aLines[i].size() && aLines[i][n] != u' ')
          return false;
      return true;
    };
    EXPECT_FALSE(blank(nCol) && (nCol == 0 || blank(nCol + 1))) << "blank column " << nCol;
  }
  // Each record on one line, in the order of its columns; amounts end in one column.
  int nAmountEnd = -1;
  for (const TPartner& p : t.aPartners) {
    // The number is filled in first, then the four texts in one call, so a percent sign inside a
    // name is not taken for a placeholder. Escaping keeps dots in names literal. Leading spaces
    // are allowed for right-aligned numbers, and "$" makes the amount the end of the line.
    const QRegularExpression re(QStringLiteral("^\\s*%1 +%2 +%3 +%4 +%5$")
                                    .arg(p.nId)
                                    .arg(QRegularExpression::escape(p.sNazov), QRegularExpression::escape(p.sMesto),
                                         p.dDatum.toString(QStringLiteral("dd.MM.yyyy")),
                                         QRegularExpression::escape(Money(p.nSuma))));
    const auto it = std::find_if(aLines.begin(), aLines.end(), [&](const QString& s) { return re.match(s).hasMatch(); });
    ASSERT_NE(it, aLines.end()) << p.sNazov.toStdString();
    // As the amount ends the line, the line's length is the column where the amount ends. The
    // first record sets it and the others must match.
    if (nAmountEnd < 0)
      nAmountEnd = int(it->size());
    EXPECT_EQ(int(it->size()), nAmountEnd) << it->toStdString();
  }
}

// The web page shows every sheet with its texts and values; texts are escaped.
TEST(SYS_ReportExport, HtmlHoldsTheSheetsAndValues) {
  TPartnerList t(50);
  const TSYS_PreparedReport prepared = t.report.Prepare();
  const QString sFile = t.folder.File(QStringLiteral("p.html"));
  ASSERT_TRUE(TSYS_ReportExport::SaveHtml(prepared, sFile));
  const QString sHtml = QString::fromUtf8(ReadAll(sFile));
  EXPECT_EQ(sHtml.count(QStringLiteral("<div class=\"page\"")), prepared.PageCount());
  // Reading the page as a document resolves tags and entities, so names and amounts are compared
  // as a reader would see them.
  QTextDocument doc;
  doc.setHtml(sHtml);
  const QString sText = doc.toPlainText();
  for (const TPartner& p : t.aPartners) {
    EXPECT_TRUE(sText.contains(p.sNazov)) << p.sNazov.toStdString();
    EXPECT_TRUE(sText.contains(Money(p.nSuma))) << p.nId;
  }
  for (const auto& [sTown, total] : t.Towns())
    EXPECT_TRUE(sText.contains(Money(total.second))) << sTown.toStdString();
  // One arg() call replaces both "%1", so this is the footer of the last page, for example "Strana
  // 3 z 3".
  EXPECT_TRUE(sText.contains(QStringLiteral("Strana %1 z %1").arg(prepared.PageCount())));

  const QString sTricky = TSYS_ReportExport::Html(OneSheet({Text(QStringLiteral("<b>Ťažký & \"iný\"</b>"), 0, 0)}));
  EXPECT_TRUE(sTricky.contains(QStringLiteral("&lt;b&gt;Ťažký &amp; &quot;iný&quot;&lt;/b&gt;")));
  // Holds for the whole page, so bold text written by the exporter itself must not use this tag
  // either.
  EXPECT_FALSE(sTricky.contains(QStringLiteral("<b>")));
}

// Every sheet a picture of the sheet's size at the resolution asked for; or one
// sheet alone; a sheet past the end writes nothing.
TEST(SYS_ReportExport, PngPagesOfTheSheetSize) {
  TPartnerList t(150);
  TScriptedPrompter prompter;
  const TSYS_PreparedReport prepared = t.report.Prepare();
  ASSERT_GE(prepared.PageCount(), 3);
  // Sheet -1 asks for all sheets at 100 dpi. Each gets its one-based number before the extension,
  // so "p.png" becomes "p_1.png", "p_2.png" and so on.
  const QStringList aFiles = TSYS_ReportExport::SavePng(prepared, t.folder.File(QStringLiteral("p.png")), -1, 100);
  ASSERT_EQ(aFiles.size(), prepared.PageCount());
  for (int i = 0; i < aFiles.size(); ++i) {
    EXPECT_EQ(QFileInfo(aFiles[i]).fileName(), QStringLiteral("p_%1.png").arg(i + 1));
    const QImage image(aFiles[i]);
    // Sheet units are 1/96 inch: a width of 794 gives 794 * 100 / 96 = 827.08, rounded to 827
    // pixels.
    EXPECT_EQ(image.size(), (prepared.aSheets[i].size * 100.0 / 96.0).toSize()) << aFiles[i].toStdString();
    EXPECT_EQ(image.dotsPerMeterX(), qRound(100 / 0.0254));
  }
  const QString sOne = t.folder.File(QStringLiteral("druha.png"));
  // Sheets are counted from zero, so 1 is the second page. A single sheet keeps the file name it
  // was given, without a number.
  EXPECT_EQ(TSYS_ReportExport::SavePng(prepared, sOne, 1, 50), QStringList{sOne});
  // Both pictures must have the same pixel format and size before they are compared pixel by
  // pixel; the loaded PNG may come in another format.
  const QImage saved = QImage(sOne).convertToFormat(QImage::Format_RGB32), rendered = prepared.Render(1, 50);
  ASSERT_EQ(saved.size(), rendered.size());
  int nDiffer = 0;
  for (int y = 0; y < saved.height(); ++y)
    for (int x = 0; x < saved.width(); ++x)
      nDiffer += saved.pixel(x, y) != rendered.pixel(x, y);
  EXPECT_EQ(nDiffer, 0) << "the picture of page 2 is not that sheet";

  // Clears earlier failures, so that Failed() below speaks for the next call.
  SYS_Error->Reset();
  const QString sPast = t.folder.File(QStringLiteral("za.png"));
  // With sheets counted from zero, PageCount() is the first index past the end.
  EXPECT_TRUE(TSYS_ReportExport::SavePng(prepared, sPast, prepared.PageCount()).isEmpty());
  EXPECT_TRUE(SYS_Error->Failed());
  EXPECT_FALSE(QFile::exists(sPast));
}

// A target that cannot be written, or a report without sheets, fails with a Slovak
// message naming the file; no file appears and a file already there stays as it was.
TEST(SYS_ReportExport, FailureLeavesNoFile) {
  TPartnerList t(5);
  const TSYS_PreparedReport prepared = t.report.Prepare();
  const TSYS_PreparedReport empty;
  // This folder is never created, so no format can open a file in it.
  const QString sMissing = t.folder.File(QStringLiteral("chyba/podpriecinok"));
  for (TReportExportKind nKind : {TReportExportKind::Pdf, TReportExportKind::Docx, TReportExportKind::Rtf,
                                  TReportExportKind::Xlsx, TReportExportKind::Csv, TReportExportKind::Html,
                                  TReportExportKind::Text, TReportExportKind::Png}) {
    const QString sExt = TSYS_ReportExport::Extension(nKind);
    {
      // A new prompter in each block makes aMessages hold the messages of one call, so the count
      // of 1 also rules out a second message for the same failure.
      TScriptedPrompter prompter;
      SYS_Error->Reset();
      const QString sFile = sMissing + QStringLiteral("/zostava.") + sExt;
      EXPECT_FALSE(TSYS_ReportExport::Save(prepared, nKind, sFile)) << sExt.toStdString();
      EXPECT_TRUE(SYS_Error->Failed());
      ASSERT_EQ(prompter.aMessages.size(), 1) << sExt.toStdString();
      EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Fail);
      EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("nebol úspešný"))) << sExt.toStdString();
      EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("zostava.") + sExt))
          << prompter.aMessages[0].sText.toStdString();
      EXPECT_FALSE(QFile::exists(sFile));
    }
    {
      TScriptedPrompter prompter;
      SYS_Error->Reset();
      // The target already exists with known content. A report without sheets has to be refused
      // before the file is opened for writing, or the old content would be lost.
      const QString sOld = t.folder.Write(QStringLiteral("stary.") + sExt, QStringLiteral("pôvodný obsah"));
      EXPECT_FALSE(TSYS_ReportExport::Save(empty, nKind, sOld)) << sExt.toStdString();
      ASSERT_EQ(prompter.aMessages.size(), 1) << sExt.toStdString();
      EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("Zostava nemá žiadnu stranu !")))
          << prompter.aMessages[0].sText.toStdString();
      EXPECT_EQ(QString::fromUtf8(ReadAll(sOld)), QStringLiteral("pôvodný obsah")) << sExt.toStdString();
    }
  }
  // The "stary" files are expected here; the filter picks out stray output of the first block that
  // landed in the folder itself.
  EXPECT_EQ(QDir(t.folder.File(QString())).entryList(QDir::Files).filter(QStringLiteral("zostava")), QStringList());
}

// E-mail hands the written PDF to the mail program with "--attach"; a mail program
// that cannot start is reported.
TEST(SYS_ReportExport, MailHandsThePdfToTheMailProgram) {
  TPartnerList t(20);
  TScriptedPrompter prompter;
  const TSYS_PreparedReport prepared = t.report.Prepare();
  const QString sArgs = t.folder.File(QStringLiteral("args.txt"));
  // Writes each argument on its own line, which shows that the space in the PDF's name does not
  // split it in two. The list goes to a temporary name and is then renamed, because the loop below
  // waits just for the file to exist and could otherwise read it half written.
  const QString sScript = t.folder.Write(QStringLiteral("mail.sh"),
                                         QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1.tmp\"\nmv \"%1.tmp\" \"%1\"\n").arg(sArgs));
  QFile::setPermissions(sScript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString sSaved = TSYS_ReportExport::MailProgram;
  TSYS_ReportExport::MailProgram = sScript;
  const QString sPdf = t.folder.File(QStringLiteral("Zoznam partnerov.pdf"));
  EXPECT_TRUE(TSYS_ReportExport::SendMail(prepared, sPdf));
  QElapsedTimer timer;
  timer.start();
  // The mail program runs as its own process and may still be busy when SendMail() returns. After
  // ten seconds the wait ends and the comparison fails on empty text instead of hanging.
  while (!QFile::exists(sArgs) && timer.elapsed() < 10000)
    QThread::msleep(20);
  EXPECT_EQ(QString::fromUtf8(ReadAll(sArgs)), QStringLiteral("--attach\n") + sPdf + u'\n');
  const QString sInfo = RunTool(QStringLiteral("pdfinfo"), {sPdf});
  EXPECT_TRUE(sInfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(prepared.PageCount()))));
  EXPECT_TRUE(prompter.aMessages.isEmpty());

  SYS_Error->Reset();
  TSYS_ReportExport::MailProgram = t.folder.File(QStringLiteral("neexistuje"));
  EXPECT_FALSE(TSYS_ReportExport::SendMail(prepared, sPdf));
  // The same prompter serves the whole test, so one message in total means the successful call
  // added none.
  ASSERT_EQ(prompter.aMessages.size(), 1);
  EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("sa nedá spustiť")));
  TSYS_ReportExport::MailProgram = sSaved;
}
