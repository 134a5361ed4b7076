/*
 * Checks how TIniFile and TSYS_Config read, rewrite and refuse an ini file on disk. A test makes
 * its own TTempHome, plants raw bytes with WriteText where the starting content matters, and then
 * works through the objects under test. Results are checked by reading values back, by comparing
 * the file's bytes through ReadText, or by the error text. The same object often writes and then
 * reads, so a read has to reflect the write before it.
 */
#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// ASSERT_TRUE returns from this helper only, so after a failed open the calling test is marked as
// failed but still runs on. The file is opened without the Text flag, so \r\n and invalid bytes
// reach the disk exactly as given, and earlier content is replaced.
void WriteText(const QString& sPath, const QByteArray& data) {
  QFile f(sPath);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// A file that cannot be opened gives the same empty result as an empty file, so compare the result
// with non-empty content.
QByteArray ReadText(const QString& sPath) {
  QFile f(sPath);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A write changes the one value and keeps comments, unknown keys, their order,
// the line ends and the Slovak letters of every other line.
TEST(IniFile, WriteKeepsEverythingElse) {
  TTempHome home;
  const QString sPath = home.File(QStringLiteral("kolmarx.ini"));
  WriteText(sPath, "; pracovná stanica\r\n[System]\r\nServer=old\r\nNeznamy=1\r\n\r\n"
                   "[KLIENT001]\r\nNazov=Účtovníctvo Šaľa\r\n");
  const TIniFile ini(sPath);
  // Section and key are found regardless of case: "system" and "SERVER" hit [System] and Server.
  // The header keeps its spelling, while the rewritten line takes the key as the caller spelled
  // it, giving SERVER=db/1:5432.
  EXPECT_TRUE(ini.WriteString(QStringLiteral("system"), QStringLiteral("SERVER"), QStringLiteral("db/1:5432")));
  // A key that is not there yet goes behind the last key of its section, here after Neznamy=1, and
  // not behind the blank line that parts the sections.
  EXPECT_TRUE(ini.WriteString(QStringLiteral("System"), QStringLiteral("Zaloha"), QString()));
  // A missing section is appended at the end of the file behind one blank line, with the same \r\n
  // ends as the lines already there.
  EXPECT_TRUE(ini.WriteString(QStringLiteral("NoteWindow"), QStringLiteral("Top"), QStringLiteral("5")));
  EXPECT_EQ(ReadText(sPath), QByteArray("; pracovná stanica\r\n[System]\r\nSERVER=db/1:5432\r\nNeznamy=1\r\nZaloha=\r\n\r\n"
                                        "[KLIENT001]\r\nNazov=Účtovníctvo Šaľa\r\n\r\n[NoteWindow]\r\nTop=5\r\n"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("Server"), QString()), QStringLiteral("db/1:5432"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("KLIENT001"), QStringLiteral("Nazov"), QString()),
            QStringLiteral("Účtovníctvo Šaľa"));
  // The null string was written as "Zaloha=", so the key counts as existing although its value is
  // empty.
  EXPECT_TRUE(ini.ValueExists(QStringLiteral("System"), QStringLiteral("Zaloha")));
}

// Bad files and bad lines fall back to the defaults; nothing crashes.
TEST(IniFile, DamagedInputGivesDefaults) {
  TTempHome home;
  const QString sPath = home.File(QStringLiteral("kolmarx.ini"));
  // "[System" lacks its closing bracket, and the next two lines lack an equals sign or a key. The
  // real section holds a word where a number is asked for, blanks around a value, a quoted value
  // and bytes that are not UTF-8.
  WriteText(sPath, "Server=outside any section\n[System\nbez rovnítka\n=bez kľúča\n[System]\n"
                   "Tlac=ano\nWidth = 200 \nQuoted=\"a b\"\n\xff\xfe garbage\n");
  const TIniFile ini(sPath);
  EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("Server"), QStringLiteral("def")), QStringLiteral("def"));
  // "ano" is no number, so the caller's 7 comes back; in the next check " 200 " loses its blanks
  // and converts.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("System"), QStringLiteral("Tlac"), 7), 7);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("System"), QStringLiteral("Width"), 0), 200);
  EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("Quoted"), QString()), QStringLiteral("a b"));
  // Keys are listed in file order, and the garbage line without an equals sign is left out.
  EXPECT_EQ(ini.ReadSection(QStringLiteral("System")),
            QStringList({QStringLiteral("Tlac"), QStringLiteral("Width"), QStringLiteral("Quoted")}));

  const TIniFile missing(home.File(QStringLiteral("none/kolmarx.ini")));
  EXPECT_EQ(missing.ReadString(QStringLiteral("System"), QStringLiteral("Server"), QStringLiteral("def")),
            QStringLiteral("def"));
  // The write does not create the missing folder "none"; it returns false.
  EXPECT_FALSE(missing.WriteString(QStringLiteral("System"), QStringLiteral("Server"), QStringLiteral("x")));

  const TIniFile folder(home.Path()); // a folder cannot be read or written as a file
  EXPECT_EQ(folder.ReadInteger(QStringLiteral("System"), QStringLiteral("Width"), 3), 3);
  EXPECT_FALSE(folder.WriteString(QStringLiteral("System"), QStringLiteral("Width"), QStringLiteral("4")));
}

TEST(IniFile, ClientSections) {
  TTempHome home;
  const QString sPath = home.File(QStringLiteral("kolmarx.ini"));
  // A client section needs exactly three digits and a Nazov. KLIENT1000 and KLIENT01 fail on the
  // digits and KLIENT002 on the name, which leaves 5 and 999.
  WriteText(sPath, "[KLIENT1000]\nNazov=never\n[KLIENT005]\nNazov=Piata\nDatabaza=piata_db\n"
                   "[KLIENT002]\nDatabaza=bez_nazvu\n[KLIENT01]\nNazov=two digits\n[KLIENT999]\nNazov=Posledná\n");
  const TSYS_Config config(sPath);
  const QList<TKlientIni> klienti = config.Klienti();
  ASSERT_EQ(klienti.size(), 2);
  EXPECT_EQ(klienti[0].nCislo, 5);
  EXPECT_EQ(klienti[0].sDatabaza, QStringLiteral("piata_db"));
  EXPECT_EQ(klienti[1].sNazov, QStringLiteral("Posledná"));
  // The next number is the highest one plus 1, so gaps are not filled: 999 + 1 = 1000. That no
  // longer fits three digits, so AddKlient answers 0, its sign of failure.
  EXPECT_EQ(config.NextKlientCislo(), 1000);
  EXPECT_EQ(config.AddKlient(QStringLiteral("x"), QStringLiteral("y")), 0);

  // With 999 gone the highest client is 5, so the next one added gets 6.
  ASSERT_TRUE(config.DeleteKlient(QStringLiteral("Posledná")));
  EXPECT_EQ(config.AddKlient(QStringLiteral("Nová firma"), QStringLiteral("nova_firma")), 6);
  // The client is looked up by its old name and keeps its number 5; name and database are
  // replaced.
  ASSERT_TRUE(config.ChangeKlient(QStringLiteral("Piata"), QStringLiteral("Piata s.r.o."), QStringLiteral("p5")));
  const auto k = config.FindKlient(QStringLiteral("Piata s.r.o."));
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->nCislo, 5);
  EXPECT_EQ(k->sDatabaza, QStringLiteral("p5"));
  EXPECT_FALSE(config.FindKlient(QStringLiteral("Posledná")).has_value());

  config.SetNavBar(250, 2, true);
  EXPECT_EQ(config.NavBarWidth(), 250);
  EXPECT_EQ(config.NavBarActiveGroupIndex(), 2);
  EXPECT_TRUE(config.NavBarCollapsed());
  // The file holds no note window position, and -1 is what stands for that.
  EXPECT_EQ(config.NoteWindow().nTop, -1);
}

// A time-out that is missing, zero, negative or no number falls back to the default.
TEST(IniFile, TimeoutsFallBackToTheirDefault) {
  TTempHome home;
  const QString sPath = home.File(QStringLiteral("kolmarx.ini"));
  WriteText(sPath, "[System]\nA=12\nB=0\nC=-5\nD=pomaly\n");
  const TSYS_Config config(sPath);
  // The ini value and the default count in seconds, the result in milliseconds: A=12 gives 12 *
  // 1000 = 12000, and the default 30 gives 30000. The key "chyba" is not in the file.
  const struct {
    const char* sKey;
    int nMs;
  } cases[] = {{"A", 12000}, {"B", 30000}, {"C", 30000}, {"D", 30000}, {"chyba", 30000}};
  for (const auto& c : cases)
    EXPECT_EQ(config.TimeoutMs(QString::fromLatin1(c.sKey), 30), c.nMs) << c.sKey;
}

// A value reads back as it was written: blanks at its ends and a pair of enclosing
// quotes, which the reader would take off, are kept by quotes of the writer's own.
TEST(IniFile, ValuesReadBackAsWritten) {
  TTempHome home;
  const TSYS_Config config(home.File(QStringLiteral("kolmarx.ini")));
  // The names cover an enclosing pair of either quote kind, quotes inside the text, blanks at the
  // ends, a lone quote and an empty pair. The clients pile up in one file, so a value stored
  // wrongly could also upset the lookups that follow.
  for (const QString& sName : {QStringLiteral("\"Alfa\""), QStringLiteral("'Beta'"), QStringLiteral("O'Neil a syn"),
                               QStringLiteral("Firma \"Gama\", s.r.o."), QStringLiteral(" Delta "), QStringLiteral("\""),
                               QStringLiteral("\"\"")}) {
    SCOPED_TRACE(sName.toStdString());
    const int n = config.AddKlient(sName, QStringLiteral("db"));
    ASSERT_GT(n, 0) << config.ErrorString().toStdString();
    const auto k = config.FindKlient(sName);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->nCislo, n);
  }
  // The reader takes off one outer pair, so a name with its own quotes is stored with two:
  // ""Alfa"" reads back as "Alfa".
  EXPECT_EQ(ReadText(home.File(QStringLiteral("kolmarx.ini"))).count("Nazov=\"\"Alfa\"\"\n"), 1);
}

// A write that fails says why, and a client that cannot be written leaves no
// section that lists it.
TEST(IniFile, WriteFailureNamesItsCause) {
  TTempHome home;
  const TIniFile folder(home.Path());
  EXPECT_FALSE(folder.WriteString(QStringLiteral("System"), QStringLiteral("Width"), QStringLiteral("4")));
  EXPECT_EQ(folder.ErrorString(), QStringLiteral("\"%1\" nie je súbor").arg(home.Path()));
  const TIniFile missing(home.File(QStringLiteral("chyba/kolmarx.ini")));
  EXPECT_FALSE(missing.WriteString(QStringLiteral("System"), QStringLiteral("Server"), QStringLiteral("x")));
  // The message names the folder that is missing, not the ini file inside it.
  EXPECT_EQ(missing.ErrorString(), QStringLiteral("priečinok \"%1\" neexistuje").arg(home.File(QStringLiteral("chyba"))));

  const QString sPath = home.File(QStringLiteral("kolmarx.ini"));
  const TSYS_Config config(sPath);
  // A line break would split the value over two lines of the file, so the write is refused and the
  // message names the key.
  EXPECT_EQ(config.AddKlient(QStringLiteral("Dva\nriadky"), QStringLiteral("db")), 0);
  EXPECT_EQ(config.ErrorString(), QStringLiteral("hodnota kľúča \"Nazov\" obsahuje koniec riadka"));
  EXPECT_TRUE(config.Klienti().isEmpty());
  EXPECT_EQ(config.AddKlient(QStringLiteral("Prvý"), QStringLiteral("db")), 1) << "the number is free again";
  // A call that succeeds clears the message left by the failed one before it.
  EXPECT_TRUE(config.ErrorString().isEmpty());

  // One client is enough to reach the limit when its number is 999, because numbering goes on from
  // the highest.
  WriteText(sPath, "[KLIENT999]\nNazov=Posledná\n");
  EXPECT_EQ(config.AddKlient(QStringLiteral("Navyše"), QStringLiteral("db")), 0);
  EXPECT_EQ(config.ErrorString(), QStringLiteral("súbor má už 999 klientov"));
}

// A file that is no UTF-8 text (a rewrite would lose its bytes) is copied beside
// itself before the first write replaces it; the rewritten file is whole text, so
// later writes copy nothing more.
TEST(IniFile, DamagedFileIsKeptBeforeItIsRewritten) {
  TTempHome home;
  const QString sPath = home.File(QStringLiteral("kolmarx.ini"));
  // The letter a is spelled \x61 because a plain "a" after \xc8 would be taken as a further hex
  // digit of that escape. 0xC8 opens a two-byte UTF-8 sequence that 0x61 cannot complete, which
  // makes the text invalid.
  const QByteArray damaged("[System]\nServer=db:5432\n[KLIENT001]\nNazov=\xc8\x61j \xe8\x9a\n");
  WriteText(sPath, damaged);
  const TIniFile ini(sPath);
  EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("Server"), QString()), QStringLiteral("db:5432"));
  // The pattern needs a dot after "ini", so it matches copies but not kolmarx.ini itself.
  EXPECT_TRUE(QDir(home.Path()).entryList({QStringLiteral("kolmarx.ini.*")}).isEmpty()) << "reading keeps no copy";

  ASSERT_TRUE(ini.WriteString(QStringLiteral("System"), QStringLiteral("Zaloha"), QStringLiteral("/zalohy")));
  const QStringList aCopies = QDir(home.Path()).entryList({QStringLiteral("kolmarx.ini.poskodeny-*")});
  ASSERT_EQ(aCopies.size(), 1);
  // The copy must equal the original byte for byte, since the rewritten file can no longer show
  // the damaged name.
  EXPECT_EQ(ReadText(home.File(aCopies.first())), damaged);
  EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("Zaloha"), QString()), QStringLiteral("/zalohy"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("System"), QStringLiteral("Server"), QString()), QStringLiteral("db:5432"));

  ASSERT_TRUE(ini.WriteString(QStringLiteral("System"), QStringLiteral("Tlac"), QStringLiteral("0")));
  EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("kolmarx.ini.*")}).size(), 1);
}
