#include "system/core/files/SYS_Process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace {

// True while a process of that id exists (a zombie counts).
bool Exists(qint64 nPid) { return ::kill(pid_t(nPid), 0) == 0 || errno != ESRCH; }

// An unrelated process of the same program, started by the test itself.
struct TBystander {
  QProcess process;
  TBystander() { process.start(QStringLiteral("sleep"), {QStringLiteral("30")}); }
  ~TBystander() {
    process.kill();
    process.waitForFinished();
  }
};

} // namespace

TEST(SYS_Process, ExecAndWaitIsTrueOnlyForExitCodeZero) {
  const struct {
    const char* sScript;
    bool bResult;
  } cases[] = {
      {"exit 0", true},
      {"exit 1", false},
      {"exit 255", false},
      {"kill -9 $$", false}, // killed by a signal
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExecAndWait(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(c.sScript)}, 5000),
              c.bResult)
        << c.sScript;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.sScript;
  }
  EXPECT_FALSE(ExecAndWait(QStringLiteral("/nonexistent/program"), {}, 5000));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SYS_Process, ExecAndWaitWithoutLimitWaitsForTheEnd) {
  QTemporaryDir dir;
  const QString sMark = dir.filePath(QStringLiteral("hotovo"));
  // The mark is the script's last act, after a pause: it is there only when the
  // call waited for the end. The file name goes as its own argument: no shell line
  // is composed.
  EXPECT_TRUE(
      ExecAndWait(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.5; touch \"$0\""), sMark}, 0));
  EXPECT_TRUE(QFile::exists(sMark));
}

TEST(SYS_Process, ExecAndWaitTimeOutKillsOnlyItsChild) {
  TBystander bystander;
  ASSERT_TRUE(bystander.process.waitForStarted());
  QTemporaryDir dir;
  const QString sPidFile = dir.filePath(QStringLiteral("pid"));

  // The child names itself (the file renamed into place, so it is whole) and would
  // then run for 30 s with exit code 0. A time-out that came before it named itself
  // is tried again with a longer one.
  const QString sScript = QStringLiteral("echo $$ > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"; exec sleep 30");
  for (int nTimeoutMs = 700; nTimeoutMs <= 700 * 16 && !QFile::exists(sPidFile); nTimeoutMs *= 2)
    EXPECT_FALSE(ExecAndWait(QStringLiteral("sh"), {QStringLiteral("-c"), sScript, sPidFile}, nTimeoutMs));

  QFile file(sPidFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const qint64 nChild = file.readAll().trimmed().toLongLong();
  ASSERT_GT(nChild, 0);
  EXPECT_FALSE(Exists(nChild));
  EXPECT_EQ(bystander.process.state(), QProcess::Running);
  EXPECT_TRUE(Exists(bystander.process.processId()));
}

TEST(SYS_Process, KillProcessEndsOnlyOurChildrenOfThatName) {
  TBystander bystander;
  ASSERT_TRUE(bystander.process.waitForStarted());
  const QString sFullPath = QStandardPaths::findExecutable(QStringLiteral("sleep"));
  ASSERT_FALSE(sFullPath.isEmpty());
  const qint64 nByName = StartProcess(QStringLiteral("sleep"), {QStringLiteral("30")});
  const qint64 nByPath = StartProcess(sFullPath, {QStringLiteral("30")});
  ASSERT_GT(nByName, 0);
  ASSERT_GT(nByPath, 0);
  EXPECT_EQ(StartProcess(QStringLiteral("/nonexistent/program"), {}), 0);

  EXPECT_FALSE(KillProcess(QStringLiteral("sleeper")));
  EXPECT_TRUE(Exists(nByName));
  EXPECT_TRUE(KillProcess(QStringLiteral("SLEEP")));
  EXPECT_FALSE(Exists(nByName));
  EXPECT_FALSE(Exists(nByPath));
  EXPECT_TRUE(Exists(bystander.process.processId()));
  EXPECT_FALSE(KillProcess(QStringLiteral("sleep"))); // none left
}

TEST(SYS_Process, AChildThatEndedIsNoLongerOurs) {
  const qint64 nPid = StartProcess(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
  ASSERT_GT(nPid, 0);
  // The child is gone once the event loop has collected its end.
  const QDeadlineTimer deadline(10000);
  while (Exists(nPid) && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  ASSERT_FALSE(Exists(nPid));
  EXPECT_FALSE(KillProcess(QStringLiteral("sh")));
}
