#include "support/ReportTools.h"
#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/data/navigation/SYS_GridExport.h"
#include "system/data/connection/SYS_Params.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A grid's content as an overview hands it to the export: two currency groups
// with their footers, then the footer of the whole list.
class TTestTable : public TSYS_ExportTable {
public:
  QString Title() const override { return QStringLiteral("Faktúry & dobropisy"); }
  QList<TExportColumn> Columns() const override {
    return {{QStringLiteral("Referencia"), QStringLiteral("refer"), 80, false},
            {QStringLiteral("Názov <firmy>"), QStringLiteral("nazov"), 200, false},
            {QStringLiteral("Suma"), QStringLiteral("suma"), 90, true},
            {QStringLiteral("Dátum"), QStringLiteral("datum"), 70, false}};
  }
  int RowCount() const override { return int(aRows.size()); }
  TExportRow Row(int nRow) const override { return aRows[nRow]; }

  static TExportRow Make(TExportRowKind kind, int nLevel, QStringList aTexts, QList<QVariant> aValues = {}) {
    TExportRow r;
    r.nKind = kind;
    r.nLevel = nLevel;
    r.aTexts = aTexts;
    r.aValues = aValues;
    return r;
  }

  QList<TExportRow> aRows{
      Make(TExportRowKind::Group, 0, {QStringLiteral("Mena : EUR")}),
      Make(TExportRowKind::Data, 1,
           {QStringLiteral("F-1"), QStringLiteral("Žltý kôň <&|\nďalší riadok"), QStringLiteral("1 234,50"),
            QStringLiteral("15.03.2026")},
           {QStringLiteral("F-1"), QStringLiteral("Žltý kôň <&|\nďalší riadok"), CurrVar(Currency(QStringLiteral("1234.5"))),
            QDate(2026, 3, 15)}),
      Make(TExportRowKind::Data, 1,
           {QStringLiteral("F-2"), QStringLiteral("Čučoriedka \"Ťava\""), QStringLiteral("-0,25"), QString()},
           {QStringLiteral("F-2"), QStringLiteral("Čučoriedka \"Ťava\""), CurrVar(Currency(QStringLiteral("-0.25"))),
            QVariant()}),
      Make(TExportRowKind::GroupFooter, 1, {QString(), QString(), QStringLiteral("1 234,25"), QString()},
           {QVariant(), QVariant(), CurrVar(Currency(QStringLiteral("1234.25"))), QVariant()}),
      Make(TExportRowKind::Group, 0, {QStringLiteral("Mena : CZK")}),
      Make(TExportRowKind::Data, 1,
           {QStringLiteral("F-3"), QStringLiteral("Ľan|ový olej"), QStringLiteral("10,00"), QStringLiteral("01.01.2026")},
           {QStringLiteral("F-3"), QStringLiteral("Ľan|ový olej"), CurrVar(Currency(10)), QDate(2026, 1, 1)}),
      Make(TExportRowKind::GroupFooter, 1, {QString(), QString(), QStringLiteral("10,00"), QString()},
           {QVariant(), QVariant(), CurrVar(Currency(10)), QVariant()}),
      Make(TExportRowKind::Footer, 0, {QStringLiteral("3"), QString(), QStringLiteral("1 244,25"), QString()},
           {3, QVariant(), CurrVar(Currency(QStringLiteral("1244.25"))), QVariant()}),
  };
};

// The texts every format must show, row by row: the captions, then each row's
// texts (a group row its caption alone), each line prefixed by the row kind.
QStringList ExpectedTexts(const TTestTable& t) {
  static const char* const aKinds[] = {"data", "group", "groupfooter", "footer"};
  QStringList a;
  QStringList aCaptions;
  for (const TExportColumn& c : t.Columns())
    aCaptions.append(c.sCaption);
  a.append(QStringLiteral("header|") + aCaptions.join(QLatin1Char('|')));
  for (const TExportRow& r : t.aRows)
    a.append(QLatin1String(aKinds[int(r.nKind)]) + QLatin1Char('|') + r.aTexts.join(QLatin1Char('|')));
  return a;
}

std::string Lines(const QStringList& a) { return a.join(QLatin1Char('\n')).toStdString(); }

QByteArray ReadAll(const QString& sPath) {
  QFile f(sPath);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The CSV lines split into values: "|" opens a value, a value in double quotes
// runs to its closing quote ("" inside is one quote), CR LF ends a line.
QList<QStringList> ReadCsv(const QString& s) {
  QList<QStringList> aLines;
  QStringList aLine;
  qsizetype i = 0;
  while (i < s.size()) {
    if (s.mid(i, 2) == QLatin1String("\r\n")) {
      aLines.append(aLine);
      aLine.clear();
      i += 2;
      continue;
    }
    if (s[i] != QLatin1Char('|')) {
      ADD_FAILURE() << "no \"|\" before a value at " << i;
      return aLines;
    }
    ++i;
    QString v;
    if (i < s.size() && s[i] == QLatin1Char('"')) {
      for (++i; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('"')) {
          if (i + 1 < s.size() && s[i + 1] == QLatin1Char('"')) {
            v += QLatin1Char('"');
            ++i;
            continue;
          }
          ++i;
          break;
        }
        v += s[i];
      }
    } else {
      while (i < s.size() && s[i] != QLatin1Char('|') && s[i] != QLatin1Char('\r'))
        v += s[i++];
    }
    aLine.append(v);
  }
  EXPECT_TRUE(aLine.isEmpty()) << "the last line ends with CR LF";
  return aLines;
}

// The rows of an HTML or XML file: each element named sRow gives one line of its
// sKindAttr attribute (or "header" for a row of th cells) and its cells' texts.
QStringList ReadXmlRows(const QByteArray& a, const QString& sRow, const QString& sKindAttr, const QStringList& aCells) {
  QStringList aRows;
  QXmlStreamReader r(a);
  QString sKind;
  QStringList aTexts;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == sRow) {
      sKind = r.attributes().value(sKindAttr).toString();
      aTexts.clear();
    } else if (r.isStartElement() && aCells.contains(r.name().toString())) {
      if (r.name() == QLatin1String("th"))
        sKind = QStringLiteral("header");
      aTexts.append(r.readElementText());
    } else if (r.isEndElement() && r.name() == sRow) {
      aRows.append(sKind + QLatin1Char('|') + aTexts.join(QLatin1Char('|')));
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return aRows;
}

QByteArray ZipEntry(QuaZip& zip, const QString& sName) {
  if (!zip.setCurrentFile(sName)) {
    ADD_FAILURE() << "no " << sName.toStdString() << " in the workbook";
    return QByteArray();
  }
  QuaZipFile f(&zip);
  if (!f.open(QIODevice::ReadOnly))
    return QByteArray();
  return f.readAll();
}

// The first sheet of a workbook, one line per row: each cell as "A1=text" for a
// string, "A1=number[format]" for a number with the format code of its style.
QStringList ReadXlsx(const QString& sPath) {
  QuaZip zip(sPath);
  if (!zip.open(QuaZip::mdUnzip)) {
    ADD_FAILURE() << "not a zip: " << sPath.toStdString();
    return {};
  }
  QStringList aShared;
  {
    QXmlStreamReader r(ZipEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
    while (!r.atEnd())
      if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("si"))
        aShared.append(r.readElementText(QXmlStreamReader::IncludeChildElements));
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  }
  // Style index -> format code (Excel's built-in code 4 and custom codes).
  QStringList aStyleFormat;
  {
    QHash<QString, QString> aCodes{{QStringLiteral("0"), QString()}, {QStringLiteral("4"), QStringLiteral("#,##0.00")}};
    QXmlStreamReader r(ZipEntry(zip, QStringLiteral("xl/styles.xml")));
    bool bCellXfs = false;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("numFmt"))
        aCodes.insert(r.attributes().value(QLatin1String("numFmtId")).toString(),
                      r.attributes().value(QLatin1String("formatCode")).toString());
      else if (r.name() == QLatin1String("cellXfs"))
        bCellXfs = r.isStartElement();
      else if (bCellXfs && r.isStartElement() && r.name() == QLatin1String("xf"))
        aStyleFormat.append(aCodes.value(r.attributes().value(QLatin1String("numFmtId")).toString(), QStringLiteral("?")));
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  }
  QStringList aRows;
  QXmlStreamReader r(ZipEntry(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
  QStringList aCells;
  QString sRef, sType;
  int nStyle = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == QLatin1String("row")) {
      aCells.clear();
    } else if (r.isEndElement() && r.name() == QLatin1String("row")) {
      aRows.append(aCells.join(QLatin1Char(' ')));
    } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
      sRef = r.attributes().value(QLatin1String("r")).toString();
      sType = r.attributes().value(QLatin1String("t")).toString();
      nStyle = r.attributes().value(QLatin1String("s")).toInt();
    } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
      const QString v = r.readElementText();
      if (sType == QLatin1String("s"))
        aCells.append(sRef + QLatin1Char('=') + aShared.value(v.toInt()));
      else
        aCells.append(sRef + QLatin1Char('=') + v + QLatin1Char('[') + aStyleFormat.value(nStyle) + QLatin1Char(']'));
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return aRows;
}

// The serial number a spreadsheet keeps for a date.
QString Serial(const QDate& d) { return QString::number(QDate(1899, 12, 30).daysTo(d)); }

struct TExportFolder {
  QTemporaryDir dir;
  TScriptedPrompter prompter;
  TExportFolder() { SYS_Error->Reset(); }
  QString File(const char* sName) const { return dir.filePath(QString::fromUtf8(sName)); }
  QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
};

} // namespace

// Every text format shows every row with the group rows, group footers and the
// footer; the values with "<", "&", "|", quotes and a line break come back intact.
TEST(SYS_GridExport, TextFormatsReadBack) {
  TExportFolder f;
  const TTestTable table;
  const QStringList aExpected = ExpectedTexts(table);

  ASSERT_TRUE(ExportGrid(table, f.File("Prehľad.csv"), QStringLiteral("csv")));
  const QByteArray aCsv = ReadAll(f.File("Prehľad.csv"));
  EXPECT_TRUE(aCsv.startsWith("|Referencia|Názov <firmy>|Suma|Dátum\r\n")) << "UTF-8, no separator, nothing after a value";
  EXPECT_TRUE(aCsv.contains("\r\n|F-1|\"Žltý kôň <&|\nďalší riadok\"|1 234,50|15.03.2026\r\n"))
      << "a value with \"|\" or a line break in quotes";
  EXPECT_TRUE(aCsv.contains("\r\n|Mena : CZK\r\n")) << "a group row holds its caption alone";
  QStringList aCsvRows;
  const QList<QStringList> aLines = ReadCsv(QString::fromUtf8(aCsv));
  for (qsizetype i = 0; i < aLines.size(); ++i)
    aCsvRows.append(aExpected.value(i).section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') +
                    aLines[i].join(QLatin1Char('|')));
  EXPECT_EQ(Lines(aCsvRows), Lines(aExpected));

  ASSERT_TRUE(ExportGrid(table, f.File("Prehľad.html"), QStringLiteral("html")));
  const QByteArray aHtml = ReadAll(f.File("Prehľad.html"));
  EXPECT_TRUE(aHtml.startsWith("<!DOCTYPE html>"));
  EXPECT_TRUE(aHtml.contains("Žltý kôň &lt;&amp;|")) << "escaped";
  EXPECT_EQ(Lines(ReadXmlRows(aHtml, QStringLiteral("tr"), QStringLiteral("class"), {"th", "td"})), Lines(aExpected));

  ASSERT_TRUE(ExportGrid(table, f.File("Prehľad.xml"), QStringLiteral("xml")));
  const QByteArray aXml = ReadAll(f.File("Prehľad.xml"));
  QStringList aXmlRows{QStringLiteral("header|")};
  QXmlStreamReader columns(aXml);
  while (!columns.atEnd())
    if (columns.readNext() == QXmlStreamReader::StartElement && columns.name() == QLatin1String("column"))
      aXmlRows[0] += (aXmlRows[0].endsWith(QLatin1Char('|')) ? QString() : QStringLiteral("|")) +
                     columns.attributes().value(QLatin1String("caption")).toString();
  aXmlRows += ReadXmlRows(aXml, QStringLiteral("row"), QStringLiteral("kind"), {"cell"});
  EXPECT_EQ(Lines(aXmlRows), Lines(aExpected));
  EXPECT_TRUE(f.prompter.aMessages.isEmpty());
}

// A carriage return survives HTML and XML (a reader would otherwise fold CR LF to
// LF); characters XML cannot hold are left out instead of breaking the file.
TEST(SYS_GridExport, LineBreaksAndControlCharacters) {
  TExportFolder f;
  TTestTable table;
  table.aRows = {TTestTable::Make(TExportRowKind::Data, 0,
                                  {QStringLiteral("a\r\nb"), QStringLiteral("x\x01y"), QString(), QString()})};
  for (const char* sExt : {"html", "xml"}) {
    const QString sPath = f.File("t.") + QLatin1String(sExt);
    ASSERT_TRUE(ExportGrid(table, sPath, QLatin1String(sExt))) << sExt;
    const QStringList aRows =
        ReadXmlRows(ReadAll(sPath), QLatin1String(sExt) == QLatin1String("html") ? QStringLiteral("tr") : QStringLiteral("row"),
                    QLatin1String(sExt) == QLatin1String("html") ? QStringLiteral("class") : QStringLiteral("kind"),
                    {"td", "cell"});
    EXPECT_EQ(aRows.value(aRows.size() - 1).toStdString(), "data|a\r\nb|xy||") << sExt;
  }
  ASSERT_TRUE(ExportGrid(table, f.File("t.csv"), QStringLiteral("csv")));
  EXPECT_TRUE(ReadAll(f.File("t.csv")).endsWith("\r\n|\"a\r\nb\"|x\x01y||\r\n"));
}

// The workbook: every row, amounts as numbers with two decimals, dates as date
// serials with a date format, a count as a plain number, texts shared.
TEST(SYS_GridExport, XlsxReadBack) {
  TExportFolder f;
  const TTestTable table;
  const QString sPath = f.File("Prehľad.xlsx");
  QFile old(sPath);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older export");
  old.close();
  ASSERT_TRUE(ExportGrid(table, sPath, QStringLiteral("xls")));
  EXPECT_EQ(ExportFileExtension(QStringLiteral("xls")), QStringLiteral("xlsx"));
  const QString sMoney = QStringLiteral("[#,##0.00]"), sDate = QStringLiteral("[dd.mm.yyyy]");
  const QStringList aExpected{
      QStringLiteral("A1=Referencia B1=Názov <firmy> C1=Suma D1=Dátum"),
      QStringLiteral("A2=Mena : EUR"),
      QStringLiteral("A3=F-1 B3=Žltý kôň <&|\nďalší riadok C3=1234.5%1 D3=%2%3").arg(sMoney, Serial(QDate(2026, 3, 15)), sDate),
      QStringLiteral("A4=F-2 B4=Čučoriedka \"Ťava\" C4=-0.25%1").arg(sMoney),
      QStringLiteral("C5=1234.25%1").arg(sMoney),
      QStringLiteral("A6=Mena : CZK"),
      QStringLiteral("A7=F-3 B7=Ľan|ový olej C7=10%1 D7=%2%3").arg(sMoney, Serial(QDate(2026, 1, 1)), sDate),
      QStringLiteral("C8=10%1").arg(sMoney),
      QStringLiteral("A9=3[] C9=1244.25%1").arg(sMoney),
  };
  EXPECT_EQ(Lines(ReadXlsx(sPath)), Lines(aExpected));
  EXPECT_EQ(f.Entries(), QStringList{QStringLiteral("Prehľad.xlsx")}) << "no temporary file left";
  EXPECT_TRUE(f.prompter.aMessages.isEmpty());
}

// Every column of the workbook is as wide as the longest value it shows, its
// caption included: an amount far wider than the grid's column and a caption
// wider than every value of its column both fit, so no number shows as "###".
TEST(SYS_GridExport, XlsxColumnsFitTheirLongestValue) {
  TExportFolder f;
  TTestTable table;
  table.aRows.insert(2, TTestTable::Make(TExportRowKind::Data, 1,
                                         {QStringLiteral("F-4"), QStringLiteral("Kôň"), QStringLiteral("-123 456 789,12"),
                                          QStringLiteral("02.01.2026")},
                                         {QStringLiteral("F-4"), QStringLiteral("Kôň"),
                                          CurrVar(Currency(QStringLiteral("-123456789.12"))), QDate(2026, 1, 2)}));
  const QString sPath = f.File("sirky.xlsx");
  ASSERT_TRUE(ExportGrid(table, sPath, QStringLiteral("xls")));
  EXPECT_EQ(XlsxCellsTooWide(sPath), QStringList());
}

// An export into a folder this program may not write in fails with the cause in
// Slovak and writes nothing there.
TEST(SYS_GridExport, FolderThatCannotBeWritten) {
  TExportFolder f;
  const TTestTable table;
  // Root writes into any folder of a disk, but into sysfs not even root does.
  const QString sFolder = geteuid() == 0 ? QStringLiteral("/sys") : f.File("zamknuty");
  if (geteuid() != 0) {
    ASSERT_TRUE(QDir().mkpath(sFolder));
    ASSERT_TRUE(QFile::setPermissions(sFolder, QFile::ReadOwner | QFile::ExeOwner));
  }
  const QStringList aPredtym = QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  const QString sPath = sFolder + QStringLiteral("/prehlad.xlsx");
  EXPECT_FALSE(ExportGrid(table, sPath, QStringLiteral("xls")));
  ASSERT_EQ(f.prompter.aMessages.size(), 1);
  const QString sUvod =
      QStringLiteral("Export záznamov nebol úspešný, chybové hlásenie: \r\rSúbor \"%1\" sa nedá vytvoriť: ").arg(sPath);
  EXPECT_TRUE(QStringList({sUvod + FileErrorCause(EACCES, {}), sUvod + FileErrorCause(EROFS, {})})
                  .contains(f.prompter.aMessages[0].sText))
      << f.prompter.aMessages[0].sText.toStdString();
  EXPECT_EQ(QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), aPredtym);
  if (geteuid() != 0)
    QFile::setPermissions(sFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A failure leaves no file, keeps an older one whole and is reported; an
// unknown extension writes nothing.
TEST(SYS_GridExport, FailuresLeaveNoFile) {
  TExportFolder f;
  const TTestTable table;
  ASSERT_TRUE(QFile(f.File("subor")).open(QIODevice::WriteOnly));
  struct {
    const char* sPath;
    const char* sExt;
  } unwritable[] = {{"chyba/prehlad.csv", "csv"}, {"subor/prehlad.xml", "xml"}, {"chyba/prehlad.xlsx", "xls"},
                    {"subor/prehlad.html", "html"}};
  for (const auto& c : unwritable) {
    f.prompter.aMessages.clear();
    EXPECT_FALSE(ExportGrid(table, f.File(c.sPath), QLatin1String(c.sExt))) << c.sPath;
    ASSERT_EQ(f.prompter.aMessages.size(), 1) << c.sPath;
    EXPECT_EQ(f.prompter.aMessages[0].kind, TMsgKind::Fail);
    EXPECT_TRUE(f.prompter.aMessages[0].sText.startsWith(
        QStringLiteral("Export záznamov nebol úspešný, chybové hlásenie: \r\rSúbor \"%1\" sa nedá vytvoriť: ").arg(f.File(c.sPath))))
        << f.prompter.aMessages[0].sText.toStdString();
  }

  // A text longer than a spreadsheet cell holds fails the workbook after its
  // other cells were written.
  const QString sOld = f.File("stary.xlsx");
  QFile old(sOld);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older export");
  old.close();
  TTestTable tooLong;
  tooLong.aRows[5].aTexts[1] = QString(40000, QLatin1Char('x'));
  tooLong.aRows[5].aValues[1] = QVariant();
  f.prompter.aMessages.clear();
  EXPECT_FALSE(ExportGrid(tooLong, sOld, QStringLiteral("xls")));
  EXPECT_TRUE(f.prompter.aMessages.value(0).sText.startsWith(QStringLiteral("Export záznamov nebol úspešný, chybové hlásenie: \r\r")));
  EXPECT_EQ(ReadAll(sOld), QByteArray("an older export"));

  f.prompter.aMessages.clear();
  EXPECT_FALSE(ExportGrid(table, f.File("prehlad.pdf"), QStringLiteral("pdf")));
  ASSERT_EQ(f.prompter.aMessages.size(), 1);
  EXPECT_EQ(f.prompter.aMessages[0].sText, QStringLiteral("Nepodporovaný typ exportu !"));
  EXPECT_EQ(f.Entries(), (QStringList{QStringLiteral("stary.xlsx"), QStringLiteral("subor")}));
}
