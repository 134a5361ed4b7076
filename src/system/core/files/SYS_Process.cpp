#include "system/core/files/SYS_Process.h"

#include "system/core/runtime/SYS_WaitCursor.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QProcess>

namespace {

constexpr int nKillWaitMs = 5000;

// The children started by StartProcess that still run. Ending processes is
// limited to these: nothing this program did not start is ever touched. Children
// still running when the program ends are left to run on.
QList<QProcess*>& RunningChildren() {
  static QList<QProcess*> aChildren;
  return aChildren;
}

void Prepare(QProcess& process, const QString& sProgram, const QStringList& aArgs) {
  process.setProgram(sProgram);
  process.setArguments(aArgs);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
}

bool NameMatches(const QString& sProgram, const QString& sName) {
  return sProgram.compare(sName, Qt::CaseInsensitive) == 0 ||
         QFileInfo(sProgram).fileName().compare(sName, Qt::CaseInsensitive) == 0;
}

} // namespace

int ExecExitCode(const QString& sProgram, const QStringList& aArgs, int nTimeoutMs) {
  const TSYS_WaitCursor cursor;
  QProcess process;
  Prepare(process, sProgram, aArgs);
  process.start();
  if (!process.waitForStarted())
    return -1;
  if (!process.waitForFinished(nTimeoutMs > 0 ? nTimeoutMs : -1)) {
    process.kill();
    process.waitForFinished(nKillWaitMs);
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool ExecAndWait(const QString& sProgram, const QStringList& aArgs, int nTimeoutMs) {
  return ExecExitCode(sProgram, aArgs, nTimeoutMs) == 0;
}

qint64 StartProcess(const QString& sProgram, const QStringList& aArgs) {
  auto* pProcess = new QProcess;
  Prepare(*pProcess, sProgram, aArgs);
  pProcess->start();
  if (!pProcess->waitForStarted()) {
    delete pProcess;
    return 0;
  }
  RunningChildren().append(pProcess);
  QObject::connect(pProcess, &QProcess::finished, pProcess, [pProcess] {
    RunningChildren().removeOne(pProcess);
    pProcess->deleteLater();
  });
  return pProcess->processId();
}

bool KillProcess(const QString& sName) {
  bool bResult = false;
  // A snapshot: a child that ends leaves the list at once.
  const QList<QProcess*> aChildren = RunningChildren();
  for (QProcess* pProcess : aChildren) {
    if (!NameMatches(pProcess->program(), sName))
      continue;
    pProcess->kill();
    bResult = pProcess->waitForFinished(nKillWaitMs);
  }
  return bResult;
}
