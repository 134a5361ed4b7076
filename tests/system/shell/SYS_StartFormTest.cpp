#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_StartUp.h"
#include "system/shell/SYS_StartForm.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fresh install: a program folder and a local server of its own
// (scripts/local-server.sh), made with the login "kontrola"; the workstation user
// has never logged in. The server stops at the end.
class TFreshInstall {
public:
  TFreshInstall() {
    QStandardPaths::setTestModeEnabled(true);
    // The cluster's owner must reach its folder, whoever runs the test.
    QFile::setPermissions(data.path(), QFile::permissions(data.path()) | QFile::ReadOther | QFile::ExeOther |
                                           QFile::ReadGroup | QFile::ExeGroup);
  }
  ~TFreshInstall() {
    Server(QStringLiteral("stop"));
    QStandardPaths::setTestModeEnabled(false);
  }
  // Runs local-server.sh with sCommand; its output when it fails.
  QString Server(const QString& sCommand) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {SourceDir() + QStringLiteral("/scripts/local-server.sh"), QStringLiteral("--data"),
                                     data.path() + QStringLiteral("/pgdata"), QStringLiteral("--home"), home.Path(),
                                     QStringLiteral("--login"), QStringLiteral("kontrola"), sCommand});
    p.waitForFinished(-1);
    const QString sOutput = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : QStringLiteral("failed: ") + sOutput;
  }
  static QString Proposed() {
    TSYS_StartForm form;
    form.InitWindow();
    return form.edtUzivatel->text();
  }

  TTempHome home;

private:
  QTemporaryDir data{QStringLiteral("/tmp/kolmarx-first-start.XXXXXX")};
};

} // namespace

// The first start proposes the login the local server made, later starts the login
// used last; a second init of the server keeps the login used last.
TEST(SYS_StartForm, ProposesTheLocalServersLoginThenTheLastOne) {
  TFreshInstall t;
  ASSERT_EQ(t.Server(QStringLiteral("init")), QString());
  EXPECT_EQ(TFreshInstall::Proposed(), QStringLiteral("kontrola"));

  SYS_Global->sUserLogin = QStringLiteral("novak");
  ASSERT_TRUE(InitKolmar());
  EXPECT_EQ(TFreshInstall::Proposed(), QStringLiteral("novak"));

  TIniFile(t.home.File(QStringLiteral("kolmarx.ini"))).WriteString(Ini::System, Ini::LastLogin, QStringLiteral("spravca2"));
  ASSERT_EQ(t.Server(QStringLiteral("init")), QString());
  EXPECT_EQ(TFreshInstall::Proposed(), QStringLiteral("spravca2"));
  SYS_Global->sUserLogin.clear();
}
