/*
 * Writes a finished report to PDF, DOCX, RTF, XLSX, CSV, HTML, text or PNG, and hands a PDF to the
 * mail program. PDF, PNG, DOCX and RTF are left to the report or their own writers, and HTML
 * places each object at its position on the sheet. The spreadsheet, CSV and text forms have no
 * table to start from, so they rebuild rows and columns from the positions of the text objects.
 * Exceptions caught while writing go to SYS_Error, and the caller gets false or, for PNG, an empty
 * list.
 */
#include "system/report/SYS_ReportExport.h"

#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_GridTypes.h"
#include "system/core/files/SYS_Process.h"
#include "system/data/navigation/SYS_GridExport.h"
#include "system/report/SYS_DocxWriter.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_RtfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

// SendMail reads this at each call, so it can be replaced at run time. A replacement has to accept
// "--attach" followed by the file name.
QString TSYS_ReportExport::MailProgram = QStringLiteral("xdg-email");

namespace {

using TItem = TSYS_PreparedReport::TItem;
using TSheet = TSYS_PreparedReport::TSheet;

// Objects whose tops (rows) or left edges (columns) lie this close belong together.
constexpr double nSnap = 4;
// The width of one character of the text export, in 1/96 inch.
constexpr double nCharUnits = 6;

// Blank texts do not count, so an empty framed box adds no row or column to the table and text
// exports. ItemHtml does not ask this and still draws such a box with its frame and fill.
bool IsText(const TItem& item) {
  return item.nKind == TReportObjectKind::Text && !item.sText.trimmed().isEmpty();
}

// Groups sorted positions into clusters; each position maps to the index of its
// cluster, and the result holds each cluster's first position.
std::vector<double> Clusters(std::vector<double> aPos) {
  std::sort(aPos.begin(), aPos.end());
  std::vector<double> aStarts;
  // The distance is measured from the first position of the cluster, not from the previous one, so
  // a chain of close positions cannot stretch a cluster without end. Positions 10, 13 and 15 give
  // the starts 10 and 15: 13 is 3 away from 10 and joins it, 15 is 5 away and begins a new
  // cluster.
  for (double n : aPos)
    if (aStarts.empty() || n - aStarts.back() >= nSnap)
      aStarts.push_back(n);
  return aStarts;
}

// Finds the last start that is not beyond n. With the starts 10 and 15, position 13 gives 0 and 15
// gives 1. The 0.001 absorbs rounding just below a start, and a position before the first start
// gives 0 instead of -1.
int ClusterOf(const std::vector<double>& aStarts, double n) {
  const auto it = std::upper_bound(aStarts.begin(), aStarts.end(), n + 0.001);
  return std::max(0, int(it - aStarts.begin()) - 1);
}

// The text objects of one sheet by row, each row by left edge.
std::vector<std::vector<const TItem*>> Rows(const TSheet& sheet) {
  // The pointers lead into sheet.aItems, so the result can be used only as long as the sheet lives
  // and its items are not moved.
  std::vector<const TItem*> aItems;
  for (const TItem& item : sheet.aItems)
    if (IsText(item))
      aItems.push_back(&item);
  std::stable_sort(aItems.begin(), aItems.end(),
                   [](const TItem* a, const TItem* b) { return a->rect.top() < b->rect.top(); });
  std::vector<std::vector<const TItem*>> aRows;
  double nRowTop = 0;
  for (const TItem* p : aItems) {
    // nRowTop stays at the highest text of the row. This comparison relies on the sort by top
    // above; with tops 100, 103 and 105 the first two share a row and the third begins the next.
    if (aRows.empty() || p->rect.top() - nRowTop >= nSnap) {
      aRows.emplace_back();
      nRowTop = p->rect.top();
    }
    aRows.back().push_back(p);
  }
  // Within a row the tops may differ by less than nSnap, so the order by top says nothing about
  // reading order and the row is sorted again by left edge.
  for (auto& row : aRows)
    std::stable_sort(row.begin(), row.end(),
                     [](const TItem* a, const TItem* b) { return a->rect.left() < b->rect.left(); });
  return aRows;
}

// Left edges are collected over all sheets, so a column has the same index on every page and the
// rows of different pages can stand under each other in one table.
std::vector<double> ColumnStarts(const TSYS_PreparedReport& report) {
  std::vector<double> aLefts;
  for (const TSheet& sheet : report.aSheets)
    for (const TItem& item : sheet.aItems)
      if (IsText(item))
        aLefts.push_back(item.rect.left());
  return Clusters(aLefts);
}

// An amount as the reports print it ("-1 234,50"), read back as Currency.
std::optional<Currency> Amount(const QString& s) {
  // The decimal comma is required, so whole numbers such as years or document numbers stay texts.
  // Thousands may be separated by a blank, a no-break space or nothing.
  static const QRegularExpression re(QStringLiteral("^-?\\d{1,3}(?:[ \\x{00A0}]?\\d{3})*,\\d{1,4}$"));
  if (!re.match(s).hasMatch())
    return std::nullopt;
  QString t = s;
  // "-1 234,50" becomes "-1234.50" before it is parsed.
  t.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
  return Currency::Parse(t);
}

// The cells as a table for the grid's spreadsheet writer: the first row of the
// report is the header row it writes in bold; amounts are values.
class TCellTable : public TSYS_ExportTable {
public:
  // aStarts must come from the same report as aCells, because the number of columns is taken from
  // it and the cells are matched to it by index.
  TCellTable(QList<QStringList> aCells, const std::vector<double>& aStarts) : aCells(std::move(aCells)) {
    for (std::size_t c = 0; c < aStarts.size(); ++c) {
      TExportColumn col;
      col.sField = QStringLiteral("c%1").arg(c + 1);
      // this-> is needed here: the parameter of the same name has already been moved into the
      // member and no longer holds the cells.
      col.sCaption = this->aCells.isEmpty() ? QString() : this->aCells.front().value(int(c));
      aColumns.append(col);
    }
  }
  QString Title() const override { return QString(); }
  QList<TExportColumn> Columns() const override { return aColumns; }
  // The first row serves as the captions, so it is not counted, and Row reads one row further on.
  // The result is 0 for a table without rows.
  int RowCount() const override { return std::max(0, int(aCells.size()) - 1); }
  TExportRow Row(int nRow) const override {
    TExportRow row;
    row.aTexts = aCells[nRow + 1];
    for (const QString& s : row.aTexts) {
      const auto amount = Amount(s);
      // A text that is no amount still appends an empty QVariant, which keeps aValues and aTexts
      // the same length.
      row.aValues.append(amount ? QVariant::fromValue(*amount) : QVariant());
    }
    return row;
  }

private:
  QList<QStringList> aCells;
  QList<TExportColumn> aColumns;
};


// ---- plain text ----

// One line of characters; a text that would cover another starts after it.
class TTextLine {
public:
  // Expects the texts from left to right, since it can only add at the end of the line.
  void Put(int nColumn, const QString& s) {
    int nEnd = int(sLine.size());
    while (nEnd > 0 && sLine[nEnd - 1] == u' ')
      --nEnd;
    // On a line holding "Total", which ends at column 5, a text wanted at column 3 moves to column
    // 6, so one blank stays between them. On an empty line this only raises a negative column to
    // 0.
    if (nColumn < nEnd + (nEnd > 0 ? 1 : 0))
      nColumn = nEnd + (nEnd > 0 ? 1 : 0);
    if (sLine.size() < nColumn)
      sLine += QString(nColumn - sLine.size(), u' ');
    sLine = sLine.left(nColumn) + s;
  }
  const QString& Text() const { return sLine; }

private:
  QString sLine;
};

// Turns the box of a text into a character column according to its alignment. A box at 60, 120
// wide, is 20 characters from column 10; an amount of 8 characters aligned right leaves 12 free
// and starts at column 22. A text longer than its box starts at the left edge.
int StartColumn(const TItem& item, const QString& sLine) {
  const int nLeft = qRound(item.rect.left() / nCharUnits);
  const int nWidth = std::max(1, qRound(item.rect.width() / nCharUnits));
  const int nFree = std::max(0, nWidth - int(sLine.size()));
  if (item.align & Qt::AlignRight)
    return nLeft + nFree;
  if (item.align & Qt::AlignHCenter)
    return nLeft + nFree / 2;
  return nLeft;
}

// Converts points to 1/96 inch and adds a fifth for line spacing: a 10 pt font gives 16 units.
double LineHeight(const TItem& item) { return item.font.pointSizeF() * 96.0 / 72.0 * 1.2; }

QStringList SheetLines(const TSheet& sheet) {
  struct TPiece {
    const TItem* pItem;
    QString sText;
  };
  std::map<int, std::vector<TPiece>> aByTop; // each line of every text by its height on the sheet
  for (const TItem& item : sheet.aItems) {
    if (!IsText(item))
      continue;
    const QStringList aLines = item.sText.split(u'\n');
    // Lines whose heights round to the same multiple of nSnap share one output line. For a 10 pt
    // text at top 40, the first line gets key 10 and the second, at 56, key 14, so it can meet a
    // neighbour printed at that height.
    for (int i = 0; i < aLines.size(); ++i)
      aByTop[qRound((item.rect.top() + i * LineHeight(item)) / nSnap)].push_back({&item, aLines[i].trimmed()});
  }
  QStringList aLines;
  for (auto& [nTop, aPieces] : aByTop) {
    // The map already yields the lines from top to bottom; the pieces of a line still need the
    // order by left edge that TTextLine relies on.
    std::stable_sort(aPieces.begin(), aPieces.end(),
                     [](const TPiece& a, const TPiece& b) { return a.pItem->rect.left() < b.pItem->rect.left(); });
    TTextLine line;
    for (const TPiece& piece : aPieces)
      if (!piece.sText.isEmpty())
        line.Put(StartColumn(*piece.pItem, piece.sText), piece.sText);
    if (!line.Text().trimmed().isEmpty())
      aLines.append(line.Text());
  }
  return aLines;
}

// Drops the character columns blank on every line, keeping one blank between the
// texts that they separated.
QStringList DropEmptyColumns(const QStringList& aLines) {
  int nWidth = 0;
  for (const QString& s : aLines)
    nWidth = std::max(nWidth, int(s.size()));
  std::vector<bool> aBlank(nWidth, true);
  for (const QString& s : aLines)
    for (int i = 0; i < s.size(); ++i)
      if (s[i] != u' ')
        aBlank[i] = false;
  QStringList aResult;
  for (const QString& s : aLines) {
    QString t;
    // A blank column survives only directly after a used one, so a gap shrinks to one blank and
    // the left margin vanishes. With texts in columns 5 to 7 and 20 to 22, only column 8 remains
    // of the gap and the second text starts at column 4. Short lines are padded meanwhile to keep
    // the columns aligned.
    for (int i = 0; i < nWidth; ++i)
      if (!aBlank[i] || (i > 0 && !aBlank[i - 1]))
        t += i < s.size() ? s[i] : u' ';
    while (t.endsWith(u' '))
      t.chop(1);
    aResult.append(t);
  }
  return aResult;
}

// ---- HTML ----

QString Px(double n) { return QString::number(n, 'f', 1) + QLatin1String("px"); }

QString ColorCss(const QColor& c) { return c.name(QColor::HexRgb); }

// Pictures are embedded in the page itself, so the HTML export remains a single file.
QString PngDataUri(const QImage& image) {
  QByteArray a;
  QBuffer buffer(&a);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(a.toBase64());
}

QString FrameCss(const TItem& item) {
  QString s;
  const QString sBorder = QStringLiteral(":%1 solid %2;").arg(Px(item.nFrameWidth), ColorCss(item.frameColor));
  if (item.nFrame & frLeft)
    s += QLatin1String("border-left") + sBorder;
  if (item.nFrame & frTop)
    s += QLatin1String("border-top") + sBorder;
  if (item.nFrame & frRight)
    s += QLatin1String("border-right") + sBorder;
  if (item.nFrame & frBottom)
    s += QLatin1String("border-bottom") + sBorder;
  return s;
}

QString BoxCss(const QRectF& r) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
      .arg(Px(r.left()), Px(r.top()), Px(r.width()), Px(r.height()));
}

QString TextHtml(const TItem& item) {
  const QFont& f = item.font;
  QString sStyle = BoxCss(item.rect) + FrameCss(item);
  // Apostrophes are removed from the family name because one would end the quoted name in the
  // style.
  sStyle += QStringLiteral("font-family:'%1',sans-serif;font-size:%2pt;color:%3;")
                .arg(QString(f.family()).remove(u'\''), QString::number(f.pointSizeF()), ColorCss(item.color));
  if (f.bold())
    sStyle += QLatin1String("font-weight:bold;");
  if (f.italic())
    sStyle += QLatin1String("font-style:italic;");
  if (f.underline())
    sStyle += QLatin1String("text-decoration:underline;");
  if (item.fill.isValid())
    sStyle += QLatin1String("background:") + ColorCss(item.fill) + u';';
  sStyle += item.align & Qt::AlignRight     ? QLatin1String("text-align:right;")
            : item.align & Qt::AlignHCenter ? QLatin1String("text-align:center;")
            : item.align & Qt::AlignJustify ? QLatin1String("text-align:justify;")
                                            : QLatin1String("");
  // The class "t" is a flex column, so justify-content moves the text vertically here, while
  // text-align above handles the horizontal direction.
  sStyle += item.align & Qt::AlignVCenter  ? QLatin1String("justify-content:center;")
            : item.align & Qt::AlignBottom ? QLatin1String("justify-content:flex-end;")
                                           : QLatin1String("");
  if (!item.bWordWrap)
    sStyle += QLatin1String("white-space:pre;");
  // Both values go in with one arg() call, so a "%1" or "%2" within the report's own text is not
  // taken for a place marker.
  return QStringLiteral("<div class=\"t\" style=\"%1\"><span>%2</span></div>\n")
      .arg(sStyle.toHtmlEscaped(), item.sText.toHtmlEscaped());
}

QString LineHtml(const TItem& item) {
  const QRectF& r = item.rect;
  // A horizontal line has height 0, and an svg of zero size is not drawn, so the box is at least 1
  // by 1. The end point keeps the real size, which leaves the line straight.
  return QStringLiteral("<svg style=\"%1\"><line x1=\"0\" y1=\"0\" x2=\"%2\" y2=\"%3\" stroke=\"%4\" "
                        "stroke-width=\"%5\"/></svg>\n")
      .arg(BoxCss(QRectF(r.topLeft(), QSizeF(std::max(r.width(), 1.0), std::max(r.height(), 1.0)))))
      .arg(r.width())
      .arg(r.height())
      .arg(ColorCss(item.frameColor))
      .arg(item.nFrameWidth);
}

QString ItemHtml(const TItem& item) {
  switch (item.nKind) {
  case TReportObjectKind::Text: return TextHtml(item);
  case TReportObjectKind::Line: return LineHtml(item);
  case TReportObjectKind::Picture:
  case TReportObjectKind::QrCode:
  case TReportObjectKind::RichText: break;
  }
  // Pictures, QR codes and rich texts are drawn by the report and placed as images, so their look
  // does not depend on HTML.
  return QStringLiteral("<img style=\"%1%2\" src=\"%3\" alt=\"\">\n")
      .arg(BoxCss(item.rect), FrameCss(item), PngDataUri(TSYS_PreparedReport::ItemImage(item, 192)));
}

// ---- writing ----

bool Failed(const QString& sFile, std::exception_ptr p) {
  SYS_Error->SetFail(QStringLiteral("Export zostavy do súboru \"%1\" nebol úspešný, chybové hlásenie: \r\r%2")
                         .arg(sFile, ExceptionText(p)));
  return false;
}

// Runs write and turns whatever it throws into a recorded failure. The return value of write is
// ignored, so a step that signals failure by its result does not fit in here.
template <typename TWrite>
bool Guarded(const QString& sFile, TWrite write) {
  try {
    write();
    return true;
  } catch (...) {
    return Failed(sFile, std::current_exception());
  }
}

// Throws, so it has to be called inside Guarded or another try block.
void NeedPages(const TSYS_PreparedReport& report) {
  if (report.aSheets.empty())
    throw EKolmar(QStringLiteral("Zostava nemá žiadnu stranu !"));
}

// Page 2 of "list.png" becomes "list_2.png" in the same directory.
QString PageFileName(const QString& sFile, int nPage) {
  const QFileInfo info(sFile);
  return info.dir().filePath(QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(nPage).arg(info.suffix()));
}

} // namespace

QList<QStringList> TSYS_ReportExport::Cells(const TSYS_PreparedReport& report) {
  const std::vector<double> aStarts = ColumnStarts(report);
  QList<QStringList> aCells;
  for (const TSheet& sheet : report.aSheets)
    for (const auto& row : Rows(sheet)) {
      QStringList aRow(int(aStarts.size()));
      for (const TItem* p : row) {
        // Texts that fall into one column of a row are joined by a blank in left order, so none
        // replaces another. Each row gets a cell for every column, empty where nothing is printed.
        QString& sCell = aRow[ClusterOf(aStarts, p->rect.left())];
        sCell += (sCell.isEmpty() ? QString() : QStringLiteral(" ")) + p->sText.trimmed();
      }
      aCells.append(aRow);
    }
  return aCells;
}

QString TSYS_ReportExport::PlainText(const TSYS_PreparedReport& report) {
  QStringList aLines;
  // The lines of all sheets are gathered before empty columns are dropped; done sheet by sheet,
  // the columns could shift from page to page.
  for (const TSheet& sheet : report.aSheets)
    aLines += SheetLines(sheet);
  return DropEmptyColumns(aLines).join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

QString TSYS_ReportExport::Html(const TSYS_PreparedReport& report, const QString& sTitle) {
  // The style makes a page the origin for its objects, which are absolutely positioned, and
  // border-box keeps their frames inside the given width and height.
  QString s = QStringLiteral(
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
      "body{background:#808080;margin:0;padding:8px}\n"
      ".page{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;background-size:100% 100%}\n"
      ".page>*{position:absolute;box-sizing:border-box;margin:0}\n"
      ".t{display:flex;flex-direction:column;padding:0 2px;overflow:hidden;white-space:pre-wrap}\n"
      "svg{overflow:visible}\n</style>\n</head>\n<body>\n")
                  .arg(sTitle.toHtmlEscaped());
  for (std::size_t i = 0; i < report.aSheets.size(); ++i) {
    const TSheet& sheet = report.aSheets[i];
    QString sStyle = QStringLiteral("width:%1;height:%2;").arg(Px(sheet.size.width()), Px(sheet.size.height()));
    if (!sheet.background.isNull())
      sStyle += QStringLiteral("background-image:url(%1);").arg(PngDataUri(sheet.background));
    s += QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"%2\">\n").arg(i + 1).arg(sStyle);
    // The objects keep their order on the sheet, so where they overlap the later one lies on top.
    for (const TItem& item : sheet.aItems)
      s += ItemHtml(item);
    s += QLatin1String("</div>\n");
  }
  return s + QLatin1String("</body>\n</html>\n");
}

bool TSYS_ReportExport::SavePdf(const TSYS_PreparedReport& report, const QString& sFile) {
  return Guarded(sFile, [&] { report.SavePdf(sFile); });
}

bool TSYS_ReportExport::SaveDocx(const TSYS_PreparedReport& report, const QString& sFile) {
  return Guarded(sFile, [&] { WriteFileWhole(sFile, TSYS_DocxWriter::Document(report)); });
}

bool TSYS_ReportExport::SaveRtf(const TSYS_PreparedReport& report, const QString& sFile) {
  return Guarded(sFile, [&] { WriteFileWhole(sFile, TSYS_RtfWriter::Document(report)); });
}

bool TSYS_ReportExport::SaveXlsx(const TSYS_PreparedReport& report, const QString& sFile) {
  try {
    NeedPages(report);
  } catch (...) {
    return Failed(sFile, std::current_exception());
  }
  // This stands outside Guarded because ExportGrid reports success by its result, which Guarded
  // would drop.
  return ExportGrid(TCellTable(Cells(report), ColumnStarts(report)), sFile, QStringLiteral("xls"));
}

bool TSYS_ReportExport::SaveCsv(const TSYS_PreparedReport& report, const QString& sFile) {
  return Guarded(sFile, [&] {
    NeedPages(report);
    QString s;
    for (const QStringList& aRow : Cells(report)) {
      QStringList aValues;
      for (const QString& v : aRow)
        aValues.append(CsvValue(v, QLatin1Char(';')));
      s += aValues.join(u';') + QLatin1String("\r\n");
    }
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of accented letters.
    WriteFileWhole(sFile, QByteArray("\xEF\xBB\xBF") + s.toUtf8());
  });
}

bool TSYS_ReportExport::SaveHtml(const TSYS_PreparedReport& report, const QString& sFile) {
  return Guarded(sFile, [&] {
    NeedPages(report);
    WriteFileWhole(sFile, Html(report, QFileInfo(sFile).completeBaseName()).toUtf8());
  });
}

bool TSYS_ReportExport::SaveText(const TSYS_PreparedReport& report, const QString& sFile) {
  return Guarded(sFile, [&] {
    NeedPages(report);
    WriteFileWhole(sFile, PlainText(report).toUtf8());
  });
}

// nSheet counts from 0, and a negative value means the whole report. Returns the files written, or
// an empty list on failure.
QStringList TSYS_ReportExport::SavePng(const TSYS_PreparedReport& report, const QString& sFile, int nSheet,
                                       int nDpi) {
  QStringList aFiles;
  try {
    NeedPages(report);
    if (nSheet >= report.PageCount())
      throw EKolmar(QStringLiteral("Zostava nemá stranu %1 !").arg(nSheet + 1));
    // A report of one page keeps the given file name; only a whole report of several pages gets
    // numbered names.
    if (nSheet >= 0 || report.PageCount() == 1) {
      report.SavePng(std::max(nSheet, 0), sFile, nDpi);
      aFiles.append(sFile);
    } else
      for (int i = 0; i < report.PageCount(); ++i) {
        const QString sPage = PageFileName(sFile, i + 1);
        report.SavePng(i, sPage, nDpi);
        aFiles.append(sPage);
      }
    return aFiles;
  } catch (...) {
    // A page is listed only after it has been written, so this removes the finished pages and
    // leaves no incomplete set behind.
    for (const QString& s : aFiles)
      QFile::remove(s);
    Failed(sFile, std::current_exception());
    return {};
  }
}

// A new export kind needs a case here as well as in Extension and Caption; otherwise it ends in
// false or an empty string.
bool TSYS_ReportExport::Save(const TSYS_PreparedReport& report, TReportExportKind nKind, const QString& sFile) {
  switch (nKind) {
  case TReportExportKind::Pdf: return SavePdf(report, sFile);
  case TReportExportKind::Docx: return SaveDocx(report, sFile);
  case TReportExportKind::Rtf: return SaveRtf(report, sFile);
  case TReportExportKind::Xlsx: return SaveXlsx(report, sFile);
  case TReportExportKind::Csv: return SaveCsv(report, sFile);
  case TReportExportKind::Html: return SaveHtml(report, sFile);
  case TReportExportKind::Text: return SaveText(report, sFile);
  case TReportExportKind::Png: return !SavePng(report, sFile).isEmpty();
  }
  return false;
}

bool TSYS_ReportExport::SendMail(const TSYS_PreparedReport& report, const QString& sPdfFile) {
  if (!SavePdf(report, sPdfFile))
    return false;
  // A result other than 0 counts as started. True therefore means that the mail program was
  // launched, not that a message was sent, and the PDF is left in place.
  if (StartProcess(MailProgram, {QStringLiteral("--attach"), sPdfFile}) != 0)
    return true;
  SYS_Error->SetFail(QStringLiteral("Program pre odoslanie e-mailu \"%1\" sa nedá spustiť !").arg(MailProgram));
  return false;
}

// The extension comes without the dot.
QString TSYS_ReportExport::Extension(TReportExportKind nKind) {
  switch (nKind) {
  case TReportExportKind::Pdf: return QStringLiteral("pdf");
  case TReportExportKind::Docx: return QStringLiteral("docx");
  case TReportExportKind::Rtf: return QStringLiteral("rtf");
  case TReportExportKind::Xlsx: return QStringLiteral("xlsx");
  case TReportExportKind::Csv: return QStringLiteral("csv");
  case TReportExportKind::Html: return QStringLiteral("html");
  case TReportExportKind::Text: return QStringLiteral("txt");
  case TReportExportKind::Png: return QStringLiteral("png");
  }
  return QString();
}

QString TSYS_ReportExport::Caption(TReportExportKind nKind) {
  switch (nKind) {
  case TReportExportKind::Pdf: return QStringLiteral("PDF dokument");
  case TReportExportKind::Docx: return QStringLiteral("Word dokument (DOCX)");
  case TReportExportKind::Rtf: return QStringLiteral("RTF dokument");
  case TReportExportKind::Xlsx: return QStringLiteral("Excel tabuľka (XLSX)");
  case TReportExportKind::Csv: return QStringLiteral("CSV súbor");
  case TReportExportKind::Html: return QStringLiteral("HTML dokument");
  case TReportExportKind::Text: return QStringLiteral("Textový súbor");
  case TReportExportKind::Png: return QStringLiteral("Obrázok PNG");
  }
  return QString();
}
