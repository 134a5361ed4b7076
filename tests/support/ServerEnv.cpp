/*
 * Reads the test server's connection data and log path from key=value lines in server.env.
 */
#include "support/ServerEnv.h"

#include <QFile>

bool ReadServerEnv(const QString& sDir, TConnectInfo& info) {
  QFile f(sDir + QStringLiteral("/server.env"));
  // On failure info stays untouched; past this point it is reset, so no old values remain.
  if (sDir.isEmpty() || !f.open(QIODevice::ReadOnly))
    return false;
  info = TConnectInfo();
  info.sDatabase = QStringLiteral("postgres");
  for (const QByteArray& line : f.readAll().split('\n')) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
      continue;
    // Split at the first '=', so a value may contain more of them.
    const QString key = QString::fromUtf8(line.left(eq)), value = QString::fromUtf8(line.mid(eq + 1));
    if (key == QLatin1String("host"))
      info.sHost = value;
    else if (key == QLatin1String("port"))
      info.nPort = value.toInt();
    else if (key == QLatin1String("login"))
      info.sUser = value;
    else if (key == QLatin1String("passwordfile")) {
      // The entry names a file holding the password; trimming drops its line end.
      QFile p(value);
      if (p.open(QIODevice::ReadOnly))
        info.sPassword = QString::fromUtf8(p.readAll()).trimmed();
    }
  }
  return true;
}

QString ServerLogPath(const QString& sDir) {
  QFile f(sDir + QStringLiteral("/server.env"));
  if (sDir.isEmpty() || !f.open(QIODevice::ReadOnly))
    return {};
  // The first match wins: "log=/tmp/a.log" gives "/tmp/a.log", and without one the result is
  // empty.
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("log="))
      return QString::fromUtf8(line.mid(4));
  return {};
}
