#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_StavSQLForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A database server of the test's own, made by the local server's script in a
// folder of its own and stopped again at the end; the window's commands in
// kolmarx.ini are the script's for that folder.
class TVlastnyServer {
public:
  TVlastnyServer() {
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    bInit = Skript(QStringLiteral("init")) == 0;
    TIniFile ini(SYS_Global->IniPath());
    for (const auto& [sKluc, sPrikaz] : {std::pair{"ServerStav", "status"}, std::pair{"ServerStart", "start"},
                                         std::pair{"ServerStop", "stop"}})
      ini.WriteString(Ini::System, QString::fromLatin1(sKluc),
                      QStringLiteral("bash \"%1\" --data \"%2\" --home \"%3\" %4")
                          .arg(sSkript, sData, home.Path(), QString::fromLatin1(sPrikaz)));
  }
  ~TVlastnyServer() { Skript(QStringLiteral("stop")); }
  int Skript(const QString& sPrikaz) {
    QProcess p;
    p.start(QStringLiteral("bash"), {sSkript, QStringLiteral("--data"), sData, QStringLiteral("--home"), home.Path(), sPrikaz});
    p.waitForFinished(120000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  QString Server() { return TIniFile(SYS_Global->IniPath()).ReadString(Ini::System, Ini::Server, QString()); }

  TTempHome home;
  QTemporaryDir dir;
  const QString sSkript = QDir(SourceDir()).filePath(QStringLiteral("scripts/local-server.sh"));
  const QString sData = dir.filePath(QStringLiteral("klaster/pgdata"));
  bool bInit = false;
};

} // namespace

// The window shows the running server of this computer; "Zastaviť službu SQL" asks
// first and stops it after the wait, "Spustiť službu SQL" starts it again, each
// shown as the check then reads it. A server of another computer is only told of,
// with every button disabled.
TEST(SYS_StavSQLForm, StartsAndStopsTheServerOfThisComputer) {
  TScriptedPrompter prompter;
  TVlastnyServer server;
  ASSERT_TRUE(server.bInit);
  TSYS_StavSQLForm form;
  ASSERT_TRUE(form.Priprav(server.Server())) << (prompter.aMessages.isEmpty() ? "" : prompter.aMessages.last().sText.toStdString());
  const auto Stav = [&] {
    return form.lblServiceState->text() + QStringLiteral(" run:%1 stop:%2").arg(form.btnRun->isEnabled()).arg(form.btnStop->isEnabled());
  };
  EXPECT_EQ(Stav(), QStringLiteral("OK (ssRunning) run:0 stop:1"));
  form.show();
  form.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_stav_sql.png")));

  prompter.Expect(QStringLiteral("Zastavenie servera odpojí všetkých užívateľov. Skutočne chcete pokračovať ?"), TAnswer::No);
  QTest::mouseClick(form.btnStop, Qt::LeftButton);
  EXPECT_EQ(Stav(), QStringLiteral("OK (ssRunning) run:0 stop:1"));
  EXPECT_EQ(server.Skript(QStringLiteral("status")), 0);

  prompter.Expect(QStringLiteral("Zastavenie servera odpojí všetkých užívateľov."), TAnswer::Yes);
  QTest::mouseClick(form.btnStop, Qt::LeftButton);
  EXPECT_EQ(Stav(), QStringLiteral("CHYBA (ssStopped) run:1 stop:0"));
  EXPECT_EQ(server.Skript(QStringLiteral("status")), 3);
  QTest::mouseClick(form.btnRun, Qt::LeftButton);
  EXPECT_EQ(Stav(), QStringLiteral("OK (ssRunning) run:0 stop:1"));
  EXPECT_EQ(server.Skript(QStringLiteral("status")), 0);

  TSYS_StavSQLForm iny;
  ASSERT_TRUE(iny.Priprav(QStringLiteral("db.example.invalid:5432")));
  EXPECT_TRUE(iny.lblServiceState->text().startsWith(QStringLiteral("( služba SQL beží na inom počítači, kontrola nie je možná )")));
  EXPECT_FALSE(iny.btnCheck->isEnabled() || iny.btnRun->isEnabled() || iny.btnStop->isEnabled());
  EXPECT_TRUE(TSYS_StavSQLForm::NaTomtoPocitaci(QSysInfo::machineHostName().toUpper()));
}
