#include "system/data/navigation/SYS_GridExport.h"

#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/data/connection/SYS_Params.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

#include <xlsxwriter.h>

namespace {

QString Text(const TExportRow& row, int nCol) { return nCol < row.aTexts.size() ? row.aTexts[nCol] : QString(); }
QVariant Value(const TExportRow& row, int nCol) { return nCol < row.aValues.size() ? row.aValues[nCol] : QVariant(); }

// ---- XLSX ----

enum class TCellKind { Text, Number, Money, Date, DateTime };

TCellKind KindOf(const QVariant& v) {
  if (v.isNull())
    return TCellKind::Text;
  if (v.metaType() == QMetaType::fromType<Currency>())
    return TCellKind::Money;
  switch (v.metaType().id()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Double:
    return TCellKind::Number;
  case QMetaType::QDate:
    return TCellKind::Date;
  case QMetaType::QDateTime:
    return TCellKind::DateTime;
  default:
    return TCellKind::Text;
  }
}

// libxlsxwriter is loaded at run time with its own symbols bound first: it
// brings the system's minizip, whose function names QuaZip exports as well, and
// in one symbol scope either library would call the other's incompatible
// functions. Deep binding keeps each on its own.
struct TXlsxLib {
  decltype(&::workbook_new) workbook_new = nullptr;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
  decltype(&::workbook_add_format) workbook_add_format = nullptr;
  decltype(&::workbook_close) workbook_close = nullptr;
  decltype(&::format_set_num_format) format_set_num_format = nullptr;
  decltype(&::format_set_bold) format_set_bold = nullptr;
  decltype(&::format_set_text_wrap) format_set_text_wrap = nullptr;
  decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
  decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
  decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
  decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
  decltype(&::lxw_strerror) lxw_strerror = nullptr;
  QString sError; // why the library could not be used; '' when loaded
};

const TXlsxLib& Lxw() {
  static const TXlsxLib lib = [] {
    TXlsxLib l;
    QLibrary library(QStringLiteral("xlsxwriter"), 4); // stays loaded after the object ends
    library.setLoadHints(QLibrary::DeepBindHint);
    if (!library.load()) {
      l.sError = library.errorString();
      return l;
    }
    bool bOk = true;
    auto resolve = [&](auto& pFunc, const char* sName) {
      pFunc = reinterpret_cast<std::remove_reference_t<decltype(pFunc)>>(library.resolve(sName));
      bOk = bOk && pFunc;
    };
    resolve(l.workbook_new, "workbook_new");
    resolve(l.workbook_add_worksheet, "workbook_add_worksheet");
    resolve(l.workbook_add_format, "workbook_add_format");
    resolve(l.workbook_close, "workbook_close");
    resolve(l.format_set_num_format, "format_set_num_format");
    resolve(l.format_set_bold, "format_set_bold");
    resolve(l.format_set_text_wrap, "format_set_text_wrap");
    resolve(l.worksheet_write_number, "worksheet_write_number");
    resolve(l.worksheet_write_string, "worksheet_write_string");
    resolve(l.worksheet_write_datetime, "worksheet_write_datetime");
    resolve(l.worksheet_set_column, "worksheet_set_column");
    resolve(l.lxw_strerror, "lxw_strerror");
    if (!bOk)
      l.sError = library.errorString();
    return l;
  }();
  if (!lib.sError.isEmpty())
    throw EKolmar(QStringLiteral("Knižnica libxlsxwriter sa nedá načítať: %1").arg(lib.sError));
  return lib;
}

void Check(lxw_error e) {
  if (e != LXW_NO_ERROR)
    throw EKolmar(QString::fromUtf8(Lxw().lxw_strerror(e)));
}

// One workbook in a temporary folder; closed (and so freed) in every case.
class TWorkbook {
public:
  explicit TWorkbook(const QString& sFile) : pBook(Lxw().workbook_new(QFile::encodeName(sFile).constData())) {
    if (!pBook)
      throw EKolmar(QStringLiteral("Zošit \"%1\" sa nedá vytvoriť !").arg(sFile));
  }
  ~TWorkbook() {
    if (pBook)
      Lxw().workbook_close(pBook);
  }
  TWorkbook(const TWorkbook&) = delete;
  TWorkbook& operator=(const TWorkbook&) = delete;
  lxw_workbook* Book() const { return pBook; }
  void Close() {
    lxw_workbook* p = pBook;
    pBook = nullptr;
    Check(Lxw().workbook_close(p));
  }
  // The format of a cell kind, bold or not, wrapped or not; null for plain text.
  lxw_format* Format(TCellKind kind, bool bBold, bool bWrap) {
    if (kind == TCellKind::Text && !bBold && !bWrap)
      return nullptr;
    const int nKey = int(kind) * 4 + (bBold ? 2 : 0) + (bWrap ? 1 : 0);
    if (lxw_format* p = aFormats.value(nKey))
      return p;
    lxw_format* p = Lxw().workbook_add_format(pBook);
    switch (kind) {
    case TCellKind::Money:
      Lxw().format_set_num_format(p, "#,##0.00");
      break;
    case TCellKind::Date:
      Lxw().format_set_num_format(p, "dd.mm.yyyy");
      break;
    case TCellKind::DateTime:
      Lxw().format_set_num_format(p, "dd.mm.yyyy hh:mm:ss");
      break;
    default:
      break;
    }
    if (bBold)
      Lxw().format_set_bold(p);
    if (bWrap)
      Lxw().format_set_text_wrap(p);
    aFormats.insert(nKey, p);
    return p;
  }

private:
  lxw_workbook* pBook;
  QHash<int, lxw_format*> aFormats;
};

lxw_datetime LxwDateTime(const QDate& d, const QTime& t = QTime(0, 0)) {
  return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

void WriteCell(TWorkbook& book, lxw_worksheet* pSheet, int nRow, int nCol, const QString& sText, const QVariant& v,
               bool bBold) {
  const TCellKind kind = KindOf(v);
  lxw_format* pFormat = nullptr;
  switch (kind) {
  case TCellKind::Money:
    pFormat = book.Format(kind, bBold, false);
    Check(Lxw().worksheet_write_number(pSheet, lxw_row_t(nRow), lxw_col_t(nCol), v.value<Currency>().ToDouble(), pFormat));
    return;
  case TCellKind::Number:
    pFormat = book.Format(kind, bBold, false);
    Check(Lxw().worksheet_write_number(pSheet, lxw_row_t(nRow), lxw_col_t(nCol), v.toDouble(), pFormat));
    return;
  case TCellKind::Date:
  case TCellKind::DateTime: {
    const QDateTime dt = kind == TCellKind::Date ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    if (!dt.isValid())
      break;
    lxw_datetime x = LxwDateTime(dt.date(), dt.time());
    Check(Lxw().worksheet_write_datetime(pSheet, lxw_row_t(nRow), lxw_col_t(nCol), &x, book.Format(kind, bBold, false)));
    return;
  }
  case TCellKind::Text:
    break;
  }
  if (sText.isEmpty())
    return;
  // A spreadsheet cell breaks lines at LF alone.
  QString s = sText;
  s.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const bool bWrap = s.contains(QLatin1Char('\n'));
  Check(Lxw().worksheet_write_string(pSheet, lxw_row_t(nRow), lxw_col_t(nCol), s.toUtf8().constData(),
                               book.Format(TCellKind::Text, bBold, bWrap)));
}

// How many characters a cell shows: an amount with its thousands separators and
// two decimals, a date as dd.mm.yyyy, a number as the general format writes it, a
// text by its longest line.
int ShownChars(const QString& sText, const QVariant& v) {
  switch (KindOf(v)) {
  case TCellKind::Money: {
    const double n = v.value<Currency>().ToDouble();
    const QString s = QString::number(std::abs(n), 'f', 2);
    const int nCele = int(s.indexOf(QLatin1Char('.')));
    return nCele + (nCele - 1) / 3 + 3 + (n < 0 ? 1 : 0);
  }
  case TCellKind::Number:
    return int(QString::number(v.toDouble(), 'g', 10).size());
  case TCellKind::Date:
    return 10;
  case TCellKind::DateTime:
    return 19;
  case TCellKind::Text:
    break;
  }
  int nMax = 0;
  for (const QStringView sRiadok : QStringView(sText).split(QLatin1Char('\n')))
    nMax = std::max(nMax, int(sRiadok.trimmed().size()));
  return nMax;
}

// The widths of the columns in characters: each as wide as the longest value it
// shows, its caption included (a group row's caption runs across the row and
// counts for none), with room for wide letters, bold type and the cell's margins,
// so that no amount shows as "###".
QList<double> ColumnWidths(const TSYS_ExportTable& table, const QList<TExportColumn>& aColumns) {
  QList<int> aZnaky(aColumns.size(), 0);
  for (int c = 0; c < aColumns.size(); ++c)
    aZnaky[c] = ShownChars(aColumns[c].sCaption, QVariant());
  for (int r = 0; r < table.RowCount(); ++r) {
    const TExportRow row = table.Row(r);
    if (row.nKind == TExportRowKind::Group)
      continue;
    for (int c = 0; c < aColumns.size(); ++c)
      aZnaky[c] = std::max(aZnaky[c], ShownChars(Text(row, c), Value(row, c)));
  }
  QList<double> aSirky;
  for (int n : aZnaky)
    aSirky.append(std::min(255.0, std::ceil(n * 1.2) + 2));
  return aSirky;
}

QByteArray XlsxFile(const TSYS_ExportTable& table) {
  const QTemporaryDir dir;
  if (!dir.isValid())
    throw EKolmar(QStringLiteral("Dočasný priečinok sa nedá vytvoriť: %1").arg(dir.errorString()));
  const QString sFile = dir.filePath(QStringLiteral("export.xlsx"));
  {
    TWorkbook book(sFile);
    lxw_worksheet* pSheet = Lxw().workbook_add_worksheet(book.Book(), nullptr);
    if (!pSheet)
      throw EKolmar(QStringLiteral("Hárok zošita sa nedá vytvoriť !"));
    const QList<TExportColumn> aColumns = table.Columns();
    const QList<double> aSirky = ColumnWidths(table, aColumns);
    for (int c = 0; c < aColumns.size(); ++c) {
      Check(Lxw().worksheet_set_column(pSheet, lxw_col_t(c), lxw_col_t(c), aSirky[c], nullptr));
      WriteCell(book, pSheet, 0, c, aColumns[c].sCaption, QVariant(), true);
    }
    for (int r = 0; r < table.RowCount(); ++r) {
      const TExportRow row = table.Row(r);
      const bool bBold = row.nKind != TExportRowKind::Data;
      if (row.nKind == TExportRowKind::Group) {
        WriteCell(book, pSheet, r + 1, 0, Text(row, 0), QVariant(), true);
        continue;
      }
      for (int c = 0; c < aColumns.size(); ++c)
        WriteCell(book, pSheet, r + 1, c, Text(row, c), Value(row, c), bBold);
    }
    book.Close();
  }
  QFile f(sFile);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá čítať: %2").arg(sFile, f.errorString()));
  return f.readAll();
}

// ---- CSV ----

QByteArray Csv(const TSYS_ExportTable& table) {
  const QList<TExportColumn> aColumns = table.Columns();
  QString s;
  auto line = [&](const QStringList& aValues) {
    for (const QString& v : aValues)
      s += QLatin1Char('|') + CsvValue(v, QLatin1Char('|'));
    s += QLatin1String("\r\n");
  };
  QStringList aCaptions;
  for (const TExportColumn& c : aColumns)
    aCaptions.append(c.sCaption);
  line(aCaptions);
  for (int r = 0; r < table.RowCount(); ++r) {
    const TExportRow row = table.Row(r);
    QStringList a;
    const int nCols = row.nKind == TExportRowKind::Group ? 1 : int(aColumns.size());
    for (int c = 0; c < nCols; ++c)
      a.append(Text(row, c));
    line(a);
  }
  return s.toUtf8();
}

// ---- HTML and XML ----

// Text as XML can hold it: characters XML forbids are left out, and CR is written
// as a character reference, since a reader would otherwise turn CR LF into LF.
void WriteText(QXmlStreamWriter& w, const QString& sText) {
  QString s;
  s.reserve(sText.size());
  for (QChar ch : sText)
    if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
      s += ch;
  const QStringList aParts = s.split(QLatin1Char('\r'));
  for (qsizetype k = 0; k < aParts.size(); ++k) {
    if (k > 0)
      w.writeEntityReference(QStringLiteral("#13"));
    w.writeCharacters(aParts[k]);
  }
}

QString KindName(TExportRowKind kind) {
  switch (kind) {
  case TExportRowKind::Group:
    return QStringLiteral("group");
  case TExportRowKind::GroupFooter:
    return QStringLiteral("groupfooter");
  case TExportRowKind::Footer:
    return QStringLiteral("footer");
  case TExportRowKind::Data:
    break;
  }
  return QStringLiteral("data");
}

void Finish(const QXmlStreamWriter& w) {
  if (w.hasError())
    throw EKolmar(QStringLiteral("Text sa nedá zapísať ako XML !"));
}

QByteArray Html(const TSYS_ExportTable& table) {
  const QList<TExportColumn> aColumns = table.Columns();
  QByteArray a;
  QXmlStreamWriter w(&a);
  w.writeDTD(QStringLiteral("<!DOCTYPE html>"));
  w.writeStartElement(QStringLiteral("html"));
  w.writeAttribute(QStringLiteral("lang"), QStringLiteral("sk"));
  w.writeStartElement(QStringLiteral("head"));
  w.writeEmptyElement(QStringLiteral("meta"));
  w.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
  w.writeStartElement(QStringLiteral("title"));
  WriteText(w, table.Title());
  w.writeEndElement();
  w.writeTextElement(QStringLiteral("style"),
                     QStringLiteral("table{border-collapse:collapse}"
                                    "th,td{border:1px solid #999;padding:2px 4px;white-space:pre-wrap;vertical-align:top}"
                                    "td.num{text-align:right}"
                                    "tr.group td,tr.groupfooter td,tr.footer td{font-weight:bold}"));
  w.writeEndElement(); // head
  w.writeStartElement(QStringLiteral("body"));
  w.writeStartElement(QStringLiteral("table"));
  w.writeStartElement(QStringLiteral("thead"));
  w.writeStartElement(QStringLiteral("tr"));
  for (const TExportColumn& c : aColumns) {
    w.writeStartElement(QStringLiteral("th"));
    WriteText(w, c.sCaption);
    w.writeEndElement();
  }
  w.writeEndElement(); // tr
  w.writeEndElement(); // thead
  w.writeStartElement(QStringLiteral("tbody"));
  for (int r = 0; r < table.RowCount(); ++r) {
    const TExportRow row = table.Row(r);
    w.writeStartElement(QStringLiteral("tr"));
    w.writeAttribute(QStringLiteral("class"), KindName(row.nKind));
    if (row.nKind == TExportRowKind::Group) {
      w.writeStartElement(QStringLiteral("td"));
      w.writeAttribute(QStringLiteral("colspan"), QString::number(qMax(int(aColumns.size()), 1)));
      w.writeAttribute(QStringLiteral("style"), QStringLiteral("padding-left:%1em").arg(0.3 + 1.5 * row.nLevel));
      WriteText(w, Text(row, 0));
      w.writeEndElement();
    } else {
      for (int c = 0; c < aColumns.size(); ++c) {
        w.writeStartElement(QStringLiteral("td"));
        if (aColumns[c].bNumeric)
          w.writeAttribute(QStringLiteral("class"), QStringLiteral("num"));
        WriteText(w, Text(row, c)); // an empty cell still gets its end tag
        w.writeEndElement();
      }
    }
    w.writeEndElement(); // tr
  }
  w.writeEndDocument();
  Finish(w);
  return a;
}

QByteArray Xml(const TSYS_ExportTable& table) {
  const QList<TExportColumn> aColumns = table.Columns();
  QByteArray a;
  QXmlStreamWriter w(&a);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("export"));
  w.writeAttribute(QStringLiteral("title"), table.Title());
  w.writeStartElement(QStringLiteral("columns"));
  for (const TExportColumn& c : aColumns) {
    w.writeEmptyElement(QStringLiteral("column"));
    w.writeAttribute(QStringLiteral("field"), c.sField);
    w.writeAttribute(QStringLiteral("caption"), c.sCaption);
    w.writeAttribute(QStringLiteral("numeric"), c.bNumeric ? QStringLiteral("A") : QStringLiteral("N"));
  }
  w.writeEndElement(); // columns
  w.writeStartElement(QStringLiteral("rows"));
  for (int r = 0; r < table.RowCount(); ++r) {
    const TExportRow row = table.Row(r);
    w.writeStartElement(QStringLiteral("row"));
    w.writeAttribute(QStringLiteral("kind"), KindName(row.nKind));
    w.writeAttribute(QStringLiteral("level"), QString::number(row.nLevel));
    const int nCols = row.nKind == TExportRowKind::Group ? 1 : int(aColumns.size());
    for (int c = 0; c < nCols; ++c) {
      w.writeStartElement(QStringLiteral("cell"));
      WriteText(w, Text(row, c));
      w.writeEndElement();
    }
    w.writeEndElement(); // row
  }
  w.writeEndDocument();
  Finish(w);
  return a;
}

} // namespace

QString ExportFileExtension(const QString& sExt) { return sExt == QLatin1String("xls") ? QStringLiteral("xlsx") : sExt; }

bool ExportGrid(const TSYS_ExportTable& table, const QString& sPath, const QString& sExt) {
  QByteArray (*pFormat)(const TSYS_ExportTable&) = nullptr;
  if (sExt == QLatin1String("xls"))
    pFormat = XlsxFile;
  else if (sExt == QLatin1String("csv"))
    pFormat = Csv;
  else if (sExt == QLatin1String("html"))
    pFormat = Html;
  else if (sExt == QLatin1String("xml"))
    pFormat = Xml;
  if (!pFormat) {
    SYS_Error->SetFail(QStringLiteral("Nepodporovaný typ exportu !"));
    return false;
  }
  try {
    WriteFileWhole(sPath, pFormat(table));
    return true;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Export záznamov nebol úspešný, chybové hlásenie: \r\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}
