#include "support/TestServer.h"

#include <QFile>
#include <QSqlError>
#include <QUuid>
#include <gtest/gtest.h>

TTestServer TTestServer::Get() {
  TTestServer s;
  const QString sDir = qEnvironmentVariable("KOLMARX_TEST_SERVER", QStringLiteral(KOLMARX_TEST_SERVER_DIR));
  QFile f(sDir + QStringLiteral("/server.env"));
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no test server: " << f.fileName().toStdString();
    return s;
  }
  QString sPasswordFile;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const int eq = line.indexOf('=');
    if (eq < 0)
      continue;
    const QString key = QString::fromUtf8(line.left(eq)), value = QString::fromUtf8(line.mid(eq + 1));
    if (key == QLatin1String("host")) s.sHost = value;
    else if (key == QLatin1String("port")) s.nPort = value.toInt();
    else if (key == QLatin1String("login")) s.sLogin = value;
    else if (key == QLatin1String("passwordfile")) sPasswordFile = value;
  }
  QFile p(sPasswordFile);
  if (p.open(QIODevice::ReadOnly))
    s.sPassword = QString::fromUtf8(p.readAll()).trimmed();
  return s;
}

QSqlDatabase TTestServer::Connect(const QString& sDatabase) const {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"),
                                              QUuid::createUuid().toString(QUuid::Id128));
  db.setHostName(sHost);
  db.setPort(nPort);
  db.setUserName(sLogin);
  db.setPassword(sPassword);
  db.setDatabaseName(sDatabase);
  if (!db.open())
    ADD_FAILURE() << "connect: " << db.lastError().text().toStdString();
  return db;
}
