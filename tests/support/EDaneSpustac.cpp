/*
 * Stands in for the launcher with a shell script that writes its arguments to a file, which the
 * test then waits for and reads.
 */
#include "support/EDaneSpustac.h"

#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QFile>
#include <QThread>

TEDaneSpustac::TEDaneSpustac(const QString& sPriecinok)
    : sPriecinok(sPriecinok), sOldLauncher(SYS_Global->sDLauncher2Path) {
  QFile skript(QDir(sPriecinok).filePath(QStringLiteral("dlauncher.sh")));
  skript.open(QIODevice::WriteOnly);
  // The arguments go to a temporary name first and are then renamed, so a waiting reader never
  // finds a half-written file.
  skript.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/odovzdane.tmp\"\n"
               "mv \"$(dirname \"$0\")/odovzdane.tmp\" \"$(dirname \"$0\")/odovzdane\"\n");
  // Closed before use, as Linux refuses to execute a file still open for writing.
  skript.close();
  skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  SYS_Global->sDLauncher2Path = skript.fileName();
}

TEDaneSpustac::~TEDaneSpustac() { SYS_Global->sDLauncher2Path = sOldLauncher; }

QString TEDaneSpustac::Subor() const { return QDir(sPriecinok).filePath(QStringLiteral("odovzdane")); }

QString TEDaneSpustac::Odovzdane() const {
  // 100 waits of 50 ms make five seconds. A file left from an earlier hand-off ends the wait at
  // once, so Zabudni must come between two hand-offs.
  for (int i = 0; i < 100 && !QFile::exists(Subor()); ++i)
    QThread::msleep(50);
  QFile f(Subor());
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TEDaneSpustac::Zabudni() const { QFile::remove(Subor()); }
