/*
 * Checks the ways SpustiEDane hands over an exported file: mode 1 starts a launcher, mode 0 opens
 * a portal address, and the other modes tried only show a warning naming the file. No real
 * launcher or browser takes part: a shell script and a URL handler object record what they are
 * given. The launcher path and the error state are global, so the fixture saves or resets them
 * around each test, while the messages shown are read from its prompter.
 */
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_Process.h"

#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString sPoslat = QStringLiteral("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ");

// Receives the addresses that would open in the browser.
class TUrlSink : public QObject {
  Q_OBJECT
public:
  QList<QUrl> aUrls;
  // QDesktopServices finds the handler by its name in the meta-object, so the method must be
  // invokable and keep the name passed to setUrlHandler.
  Q_INVOKABLE void Open(const QUrl& url) { aUrls.append(url); }
};

// A temporary folder (with a blank in its name) for the launcher and the exported file.
class SYS_EDaneTest : public ::testing::Test {
protected:
  void SetUp() override {
    sOldLauncher = SYS_Global->sDLauncher2Path;
    SYS_Error->Reset();
    sFolder = dir.filePath(QStringLiteral("D Launcher"));
    ASSERT_TRUE(QDir().mkpath(sFolder));
  }
  void TearDown() override {
    // TearDown runs after a failed assertion too, so the changed path never reaches the next test.
    SYS_Global->sDLauncher2Path = sOldLauncher;
    SYS_Error->Reset();
  }
  QString File(const QString& sName) const { return sFolder + QLatin1Char('/') + sName; }

  // A launcher that writes its arguments to "args", one a line.
  QString WriteLauncher(QFile::Permissions permissions) const {
    const QString sPath = File(QStringLiteral("launcher"));
    QFile file(sPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The arguments are written under another name and then renamed, so a test that sees "args"
    // finds it complete.
    file.write("#!/bin/sh\n"
               "d=$(dirname \"$0\")\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args.tmp\"\n"
               "mv \"$d/args.tmp\" \"$d/args\"\n");
    // The script must be closed before it is started, as Linux refuses to execute a file that is
    // open for writing.
    file.close();
    file.setPermissions(permissions);
    return sPath;
  }

  QTemporaryDir dir;
  QString sFolder;
  QString sOldLauncher;
  TScriptedPrompter prompter;
};

} // namespace

TEST_F(SYS_EDaneTest, FileOnlyWarnsAndSucceeds) {
  const QString sSubor = File(QStringLiteral("DPH 12.xml"));
  // The launcher path is not set here: these modes succeed without one.
  for (const int nMode : {2, 7, -1}) {
    prompter.aMessages.clear();
    EXPECT_TRUE(SpustiEDane(QStringLiteral("DPH-12"), sSubor, nMode)) << nMode;
    ASSERT_EQ(prompter.aMessages.size(), 1) << nMode;
    EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Warning);
    EXPECT_EQ(prompter.aMessages[0].sText, sPoslat + sSubor);
  }
  EXPECT_FALSE(SYS_Error->Failed());
}

TEST_F(SYS_EDaneTest, JavaWithoutLauncherFailsAndStartsNothing) {
  const QString aLaunchers[] = {File(QStringLiteral("chyba/launcher")), sFolder}; // missing; a folder
  for (const QString& sLauncher : aLaunchers) {
    prompter.aMessages.clear();
    SYS_Global->sDLauncher2Path = sLauncher;
    EXPECT_FALSE(SpustiEDane(QStringLiteral("KVDPHv25"), File(QStringLiteral("kv.xml")), 1));
    ASSERT_EQ(prompter.aMessages.size(), 1);
    EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Fail);
    const QString& sText = prompter.aMessages[0].sText;
    EXPECT_TRUE(sText.startsWith(QStringLiteral(
        "Pre úspešné spustenie programu eDane JAVA treba mať nainštalovaný balík D.Suite zo stránky ")));
    EXPECT_TRUE(sText.contains(QStringLiteral(" !\r\rLink na inštalačný súbor:\r\r")));
    EXPECT_TRUE(SYS_Error->Failed());
  }
  // False means there was no started child of that name to end.
  EXPECT_FALSE(KillProcess(QStringLiteral("launcher")));
  EXPECT_EQ(QDir(sFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(SYS_EDaneTest, JavaLauncherReceivesTheArgumentVector) {
  SYS_Global->sDLauncher2Path = WriteLauncher(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The blank, the quotes and the accent would break a composed command line; the path has to
  // arrive as one argument.
  const QString sSubor = File(QStringLiteral("Výkaz \"DPH\" 12.xml"));
  ASSERT_TRUE(SpustiEDane(QStringLiteral("DPH-12"), sSubor, 1));
  EXPECT_TRUE(prompter.aMessages.isEmpty());

  QFile args(File(QStringLiteral("args")));
  // The launcher runs on after SpustiEDane has returned, so its output is awaited for up to 10
  // seconds, with events processed meanwhile.
  const QDeadlineTimer deadline(10000);
  while (!args.exists() && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  // The script prints one argument a line, so four lines are expected, the last being the whole
  // path with its blanks and quotes.
  const QStringList aExpected{EDaneSettings().sLauncherAplikacia, QStringLiteral("--"), QStringLiteral("DPH-12"),
                              sSubor};
  EXPECT_EQ(QString::fromUtf8(args.readAll()), aExpected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST_F(SYS_EDaneTest, JavaLauncherThatCannotStartWarns) {
  // Without the execute permission the file exists but cannot be started. That gives a warning
  // with the path of the file to send, unlike the missing launcher above, which gives a Fail
  // message.
  SYS_Global->sDLauncher2Path = WriteLauncher(QFile::ReadOwner | QFile::WriteOwner);
  const QString sSubor = File(QStringLiteral("kv.xml"));
  EXPECT_FALSE(SpustiEDane(QStringLiteral("KVDPHv25"), sSubor, 1));
  ASSERT_EQ(prompter.aMessages.size(), 1);
  EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(prompter.aMessages[0].sText,
            QStringLiteral("UPOZORNENIE ! \r\rChyba pri spustení programu eDane FSSR !\r\r"
                           "Cez eDane / portál FSSR treba odoslať súbor: ") +
                sSubor);
}

TEST_F(SYS_EDaneTest, WindowsModeOpensThePortal) {
  TUrlSink sink;
  // The handler holds for the whole process and points to a local object, so it is removed before
  // the sink goes out of scope.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "Open");
  const QString sOldPortal = EDaneSettings().sPortalAdresa;
  // The code replaces |KOD| in the address: with UZPODv14 the query becomes "?UZPODv14=x".
  EDaneSettings().sPortalAdresa = QStringLiteral("https://portal.test/podanie?|KOD|=x");
  const bool bOk = SpustiEDane(QStringLiteral("UZPODv14"), File(QStringLiteral("u.xml")), 0);
  EDaneSettings().sPortalAdresa = sOldPortal;
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

  EXPECT_TRUE(bOk);
  EXPECT_EQ(sink.aUrls, QList<QUrl>{QUrl(QStringLiteral("https://portal.test/podanie?UZPODv14=x"))});
  EXPECT_TRUE(prompter.aMessages.isEmpty());
}

#include "SYS_EDaneTest.moc"
