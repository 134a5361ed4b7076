#pragma once
#include <QString>
#include <QStringList>

// Outside programs start with an argument vector, never through a shell line.

// Starts the program and waits for its end, at most nTimeoutMs (0 or less: without
// limit), with the busy cursor when there is a GUI. True only when it ended within
// the time-out with exit code 0. On a time-out the child is killed.
bool ExecAndWait(const QString& sProgram, const QStringList& aArgs, int nTimeoutMs);
// The same, giving the exit code; -1 when it did not start, crashed or timed out.
int ExecExitCode(const QString& sProgram, const QStringList& aArgs, int nTimeoutMs);
// Starts the program without waiting and keeps it among this program's children,
// which KillProcess may end. The process id, or 0 when it cannot be started.
qint64 StartProcess(const QString& sProgram, const QStringList& aArgs);
// Ends the running children of this program whose program, or the file-name part
// of it, equals sName (case ignored). The result of the last termination; false
// when none matched.
bool KillProcess(const QString& sName);
