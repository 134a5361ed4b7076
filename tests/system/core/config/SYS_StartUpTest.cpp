/*
 * Runs InitKolmar and ReadLastLogin in a temporary program folder and checks what they leave in
 * kolmarx.ini, in SYS_Global and among the prompter's messages. TStart must exist before either is
 * called, because it provides the folder, the prompter and a user login. That login travels from
 * SYS_Global through InitKolmar into the ini file, where ReadLastLogin finds it at the next start.
 */
#include "support/TestVerzia.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_Registry.h"
#include "system/core/config/SYS_StartUp.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// A start in a temporary program folder, with the per-user settings kept apart too;
// nobody has logged in yet.
struct TStart {
  TTempHome home;
  TScriptedPrompter prompter;
  QString Read(const QString& sKey) const {
    return TIniFile(home.File(QStringLiteral("kolmarx.ini"))).ReadString(Ini::System, sKey, QStringLiteral("<none>"));
  }
  TStart() {
    // Test mode holds for the whole process, so the destructor has to switch it off again for the
    // tests that follow.
    QStandardPaths::setTestModeEnabled(true);
    SYS_Global->sUserLogin = QStringLiteral("novak");
  }
  ~TStart() {
    QStandardPaths::setTestModeEnabled(false);
  }
};
} // namespace

TEST(StartUp, FirstStartWritesTheDefaults) {
  TStart s;
  // Called before InitKolmar, as at a real login: with no key yet it proposes "uzivatel" and
  // writes it down. InitKolmar then replaces it with the login from SYS_Global, "novak".
  EXPECT_EQ(ReadLastLogin(), QStringLiteral("uzivatel"));
  EXPECT_EQ(s.Read(Ini::LastLogin), QStringLiteral("uzivatel"));
  ASSERT_TRUE(InitKolmar());
  EXPECT_EQ(SYS_Global->sExePath, s.home.Path());
  EXPECT_EQ(s.Read(Ini::LastLogin), QStringLiteral("novak"));
  EXPECT_EQ(s.Read(Ini::Version), TestVerziaText());
  EXPECT_EQ(s.Read(Ini::Zaloha), QString());
  EXPECT_EQ(s.Read(QStringLiteral("Master")), QStringLiteral("<none>")); // no credential is ever written
  EXPECT_EQ(SYS_Global->nVersion, nTestVerzia);
  EXPECT_FALSE(SYS_Global->bReadOnly);
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()); // a missing version is written before the comparison
  for (const char* sFolder : {"FDF", "XML", "BAT"})
    EXPECT_TRUE(QDir(s.home.File(QLatin1String(sFolder))).exists()) << sFolder;
  EXPECT_EQ(SYS_Global->sCaption, QStringLiteral("Účtovný softvér KOLMAR.VEXO, verzia %1 (64-bit)").arg(TestVerziaText()));
  // The entry's name is built from the whole path, while its value is the path without the last
  // character.
  EXPECT_EQ(TSYS_Registry::ReadString(TSYS_Registry::InstallPathName(s.home.Path())),
            s.home.Path().chopped(1));
}

TEST(StartUp, RecordedVersionAndSwitches) {
  struct {
    const char* sVersion;
    int nVersion;
    const char* sWritten; // nullptr: the program's own version
    // "2.60" is raised to the program's version and reported once, and "nonsense" is replaced
    // without a message. "2.70.00" stays as it is, and nVersion becomes 2 * 10000 + 70 * 100 + 0 =
    // 27000.
    bool bInfo;
  } cases[] = {{"2.60", nTestVerzia, nullptr, true}, {"2.70.00", 27000, "2.70.00", false},
               {"nonsense", nTestVerzia, nullptr, false}};
  for (const auto& c : cases) {
    // A fresh folder and prompter for each case, so no ini value or message carries over.
    TStart s;
    TIniFile ini(s.home.File(QStringLiteral("kolmarx.ini")));
    ini.WriteString(Ini::System, Ini::Version, QLatin1String(c.sVersion));
    // Tlac=1 is what turns bReadOnly on; without the key the first start leaves it off.
    ini.WriteString(Ini::System, Ini::Tlac, QStringLiteral("1"));
    ASSERT_TRUE(InitKolmar());
    EXPECT_EQ(SYS_Global->nVersion, c.nVersion) << c.sVersion;
    EXPECT_EQ(s.Read(Ini::Version), c.sWritten ? QString::fromLatin1(c.sWritten) : TestVerziaText()) << c.sVersion;
    EXPECT_TRUE(SYS_Global->bReadOnly);
    ASSERT_EQ(s.prompter.aMessages.size(), c.bInfo ? 1 : 0) << c.sVersion;
    if (c.bInfo) {
      EXPECT_EQ(s.prompter.aMessages[0].sText, QStringLiteral("Prechod na verziu %1 bol úspešný !").arg(TestVerziaText()));
    }
  }
}

TEST(StartUp, RemovesTheLeftOverUpdateFolder) {
  TStart s;
  const QString sUpgrade = s.home.File(QStringLiteral("KolmarUpgrade"));
  ASSERT_TRUE(QDir().mkpath(sUpgrade + QStringLiteral("/sub")));
  const QString sFile = sUpgrade + QStringLiteral("/sub/setup.bin");
  QFile f(sFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QFile::setPermissions(sFile, QFile::ReadOwner);
  // On Unix, deleting an entry needs write permission on its folder, so a plain recursive delete
  // would stop at "sub". The removal has to cope with that as well as with the read-only file.
  QFile::setPermissions(sUpgrade + QStringLiteral("/sub"), QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(InitKolmar());
  EXPECT_FALSE(QFileInfo::exists(sUpgrade));
}

// The login proposed: the one used last, else the local server's, else "uzivatel",
// which is then written down.
TEST(StartUp, ProposesTheLastLoginElseTheLocalServers) {
  struct {
    const char* sIni; // [System] LastLogin; null: no such key
    const char* sProposed;
    const char* sIniAfter;
  } cases[] = {{nullptr, "uzivatel", "uzivatel"}, {"", "uzivatel", "uzivatel"}, {"spravca", "spravca", "spravca"}};
  for (const auto& c : cases) {
    TStart s;
    if (c.sIni)
      TIniFile(s.home.File(QStringLiteral("kolmarx.ini"))).WriteString(Ini::System, Ini::LastLogin, QLatin1String(c.sIni));
    EXPECT_EQ(ReadLastLogin(), QLatin1String(c.sProposed)) << c.sIni;
    EXPECT_EQ(s.Read(Ini::LastLogin), QLatin1String(c.sIniAfter)) << c.sIni;
  }

  TStart s;
  TIniFile(s.home.File(QStringLiteral("kolmarx.ini"))).WriteString(Ini::System, Ini::LastLogin, QStringLiteral("spravca"));
  // Replaces the "novak" set by TStart; it must happen before InitKolmar, which stores this login
  // over "spravca".
  SYS_Global->sUserLogin = QStringLiteral("kovac");
  ASSERT_TRUE(InitKolmar());
  EXPECT_EQ(ReadLastLogin(), QStringLiteral("kovac")) << "the next start";
  EXPECT_EQ(s.Read(Ini::LastLogin), QStringLiteral("kovac"));
}
