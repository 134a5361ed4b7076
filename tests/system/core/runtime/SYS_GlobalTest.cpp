/*
 * Checks version texts against their integer form, and the server and backup folder settings
 * against the ini file that holds them.
 */
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

TEST(SYS_Global, VersionTextsRoundTrip) {
  struct {
    const char* sText;
    // Each part after the first takes two decimal digits: 2.64.05 is 2 * 10000 + 64 * 100 + 5 =
    // 26405. A part left out counts as zero, so 2.64 gives 26400, and the way back writes three
    // parts.
    int nVersion;
  } cases[] = {{"2.64.05", 26405}, {"2.64", 26400}, {"2.60", 26000}, {"2.70.00", 27000}, {"0", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TSYS_Global::VersionToInt(QString::fromUtf8(c.sText)), c.nVersion) << c.sText;
  EXPECT_EQ(TSYS_Global::IntToVersion(26405), QStringLiteral("2.64.05"));
  EXPECT_EQ(TSYS_Global::IntToVersion(27000), QStringLiteral("2.70.00"));
  EXPECT_THROW(TSYS_Global::VersionToInt(QStringLiteral("x.yy")), EKolmar);
}

#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"

TEST(SYS_Global, ServerAndBackupFolderFromTheIni) {
  TTempHome home;
  const TIniFile ini(SYS_Global->IniPath());
  EXPECT_EQ(SYS_Global->GetServer(), Ini::ServerDefault);
  // The reader was made before GetServer stored the default, and it still has to see that value.
  EXPECT_EQ(ini.ReadString(Ini::System, Ini::Server, QString()), Ini::ServerDefault); // written at the first read
  SYS_Global->SetServer(QStringLiteral("127.0.0.1:54321"));
  EXPECT_EQ(SYS_Global->GetServer(), QStringLiteral("127.0.0.1:54321"));

  EXPECT_EQ(SYS_Global->GetZaloha(), QString());
  // Asking for an unset folder leaves an empty entry behind; only the key's existence can show
  // that.
  EXPECT_TRUE(ini.ValueExists(Ini::System, Ini::Zaloha));
  SYS_Global->SetZaloha(QStringLiteral("/srv/Zálohy"));
  // The setting ends in a slash so that a file name can be appended; one already there isn't
  // doubled.
  EXPECT_EQ(SYS_Global->GetZaloha(), QStringLiteral("/srv/Zálohy/"));
  SYS_Global->SetZaloha(QStringLiteral("/srv/Zálohy/"));
  EXPECT_EQ(SYS_Global->GetZaloha(), QStringLiteral("/srv/Zálohy/"));
}
