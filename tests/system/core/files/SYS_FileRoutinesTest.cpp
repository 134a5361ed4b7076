/*
 * Checks the file helpers on real files in a temporary home, and the Slovak wording of XML faults
 * on documents held in memory. The writing tests compare both the bytes and the folder's listing,
 * so a leftover temporary file fails them just as wrong contents do. Failures are expected as
 * EKolmar, but a name already taken makes WriteNewFile return false, and a size that cannot be
 * told is -1.
 */
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"

#include "support/QStringPrint.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// An unreadable file and an empty one both give an empty array, so the tests check the listing as
// well.
QByteArray ReadAll(const QString& sPath) {
  QFile f(sPath);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& sDir) {
  return QDir(sDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(SYS_FileRoutines, WriteRawFileFoldsOnlyTheFileName) {
  TTempHome home;
  const QString sDir = home.File(QStringLiteral("Účtovníctvo"));
  ASSERT_TRUE(QDir().mkpath(sDir));

  // WriteRawFile takes the path by reference and puts the name really used into it. Here
  // "výkaz_š.xml" becomes "vykaz_s.xml", while the folder keeps its accents.
  QString sPath = sDir + QStringLiteral("/výkaz_š.xml");
  WriteRawFile(sPath, "<?xml?>\r\nprvý\r\n");
  EXPECT_EQ(sPath, sDir + QStringLiteral("/vykaz_s.xml"));
  EXPECT_EQ(ReadAll(sPath), QByteArray("<?xml?>\r\nprvý\r\n"));
  EXPECT_EQ(Entries(sDir), QStringList{QStringLiteral("vykaz_s.xml")});

  // An existing file is replaced as a whole.
  WriteRawFile(sPath, "x");
  // The new content is shorter than the old, so any remainder of the old bytes would show.
  EXPECT_EQ(ReadAll(sPath), QByteArray("x"));
  EXPECT_EQ(Entries(sDir), QStringList{QStringLiteral("vykaz_s.xml")});
}

// A new file is written only where none of that name is, through a temporary name
// that does not stay; an existing file keeps its bytes and the call says so.
TEST(SYS_FileRoutines, WriteNewFileNeverReplaces) {
  TTempHome home;
  const QString sDir = home.File(QStringLiteral("nove"));
  ASSERT_TRUE(QDir().mkpath(sDir));
  const QString sPath = sDir + QStringLiteral("/popis.lst");
  EXPECT_TRUE(WriteNewFile(sPath, "prvý\r\n"));
  EXPECT_EQ(ReadAll(sPath), QByteArray("prvý\r\n"));
  EXPECT_FALSE(WriteNewFile(sPath, "druhý\r\n"));
  EXPECT_EQ(ReadAll(sPath), QByteArray("prvý\r\n"));
  EXPECT_EQ(Entries(sDir), QStringList{QStringLiteral("popis.lst")});
  // A missing folder raises; false is kept for a name that is already taken.
  EXPECT_THROW(WriteNewFile(home.File(QStringLiteral("chyba/popis.lst")), "x"), EKolmar);
}

TEST(SYS_FileRoutines, WriteRawFileRaisesAndLeavesNothing) {
  TTempHome home;
  ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("adresar"))));
  const QString aPaths[] = {home.File(QStringLiteral("chyba/a.xml")), // no such folder
                            home.File(QStringLiteral("adresar"))};    // a folder of that name
  // The call may change its argument, so each target is copied first and the message can still
  // name the original.
  for (const QString& sTarget : aPaths) {
    QString sPath = sTarget;
    EXPECT_THROW(WriteRawFile(sPath, "data"), EKolmar) << sTarget.toStdString();
  }
  // The missing folder "chyba" must not have been created on the way.
  EXPECT_EQ(Entries(home.Path()), QStringList{QStringLiteral("adresar")});
  EXPECT_TRUE(Entries(home.File(QStringLiteral("adresar"))).isEmpty());
}

TEST(SYS_FileRoutines, SizeAndTemporaryNames) {
  TTempHome home;
  QString sPath = home.File(QStringLiteral("a.bin"));
  // 70000 bytes is more than 16 bits can hold (65535), so a size cut to that width would show.
  WriteRawFile(sPath, QByteArray(70000, 'x'));
  EXPECT_EQ(GetFileSizeByName(sPath), 70000);
  EXPECT_EQ(GetFileSizeByName(home.File(QStringLiteral("ziadny.bin"))), -1);
  EXPECT_EQ(GetFileSizeByName(home.Path()), -1);

  const QString sTemp = GetTempDir();
  EXPECT_TRUE(sTemp.endsWith(QLatin1Char('/')));
  EXPECT_TRUE(QDir(sTemp).exists());
  const QString sSql = GetTempSqlFileName();
  // The match below cuts off the folder by its length, which is right only if the name starts with
  // it.
  ASSERT_TRUE(sSql.startsWith(sTemp));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}\\.sql$")).match(sSql.mid(sTemp.size())).hasMatch())
      << sSql.toStdString();
  EXPECT_NE(GetTempSqlFileName(), sSql);
}

// A fault of the XML is told in Slovak with the line and the column where the reader
// stopped and what is wrong there; the reader's own English text never shows. A
// file name is shown as it is, and a reader without a fault raises nothing.
TEST(SYS_FileRoutines, XmlFaultsAreToldWithLineAndColumn) {
  struct TCase {
    const char* sName;
    QByteArray aXml;
    int nLine, nColumn;
    const char* sFault;
  };
  // The column is the count of characters read on that line when the fault was noticed, not where
  // the faulty part begins. "  <b>x</c>" has 10 characters and gives 10; in " x & y" the fault is
  // noticed one character after the ampersand, at 5.
  const TCase aCases[] = {
      {"mismatched end tag", "<?xml version=\"1.0\"?>\n<a>\n  <b>x</c>\n</a>\n", 3, 10,
       "koncová značka nezodpovedá začiatočnej"},
      {"cut short", "<a>\n  <b>", 2, 5, "dokument sa končí predčasne, niektorý prvok nie je uzavretý"},
      {"bare ampersand", "<a>\n x & y\n</a>", 2, 5, "neočakávaný znak alebo text"},
      {"unknown entity", "<a>&nbsp;</a>", 1, 9, "neznáma entita (znak \"&\" sa v texte zapisuje ako \"&amp;\")"},
      {"second root", "<a/>\n<b/>", 2, 4, "za koncom dokumentu nasleduje ďalší obsah"},
      {"attribute twice", "<a x=\"1\" x=\"2\"/>", 1, 16, "atribút je uvedený dvakrát"},
      {"empty file", "", 1, 0, "súbor je prázdny"},
  };
  // The name holds "%1" and a lone "%", so a message that fills placeholders after inserting the
  // name would garble it.
  const QString sSubor = QStringLiteral("/tmp/zoznam %1 100%.xml");
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    QXmlStreamReader xml(c.aXml);
    // atEnd() also turns true on a fault, so the loop ends for broken documents too.
    while (!xml.atEnd())
      xml.readNext();
    ASSERT_TRUE(xml.hasError());
    const QString sChyba = QStringLiteral("na riadku %1, stĺpec %2: %3")
                               .arg(c.nLine)
                               .arg(c.nColumn)
                               .arg(QString::fromUtf8(c.sFault));
    try {
      CheckXmlFile(xml, sSubor);
      // Without this a call that raises nothing would pass unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text().toStdString(), (QStringLiteral("Chyba v súbore ") + sChyba +
                                         QStringLiteral("\r\rSúbor: \"/tmp/zoznam %1 100%.xml\""))
                                            .toStdString());
      EXPECT_FALSE(e.Text().contains(xml.errorString())) << xml.errorString().toStdString();
    }
    // The same fault text follows a caller's own phrase, here without a line naming the file.
    EXPECT_EQ(XmlErrorText(xml, QStringLiteral("v odpovedi systému VIES")).toStdString(),
              (QStringLiteral("Chyba v odpovedi systému VIES ") + sChyba).toStdString());
  }
  QXmlStreamReader dobry(QByteArray("<a><b/></a>"));
  while (!dobry.atEnd())
    dobry.readNext();
  EXPECT_NO_THROW(CheckXmlFile(dobry, sSubor));
}
