/*
 * Reads the test server's description once into plain fields, which then supply either a
 * connection record or an open Qt connection.
 */
#include "support/TestServer.h"

#include "support/ServerEnv.h"

#include <QSqlError>
#include <QUuid>
#include <gtest/gtest.h>

TTestServer TTestServer::Get() {
  TTestServer s;
  const QString sDir = qEnvironmentVariable("KOLMARX_TEST_SERVER", QStringLiteral(KOLMARX_TEST_SERVER_DIR));
  TConnectInfo i;
  // The failure is recorded without an exception, so the caller still gets an object, with an
  // empty host and port 0.
  if (!ReadServerEnv(sDir, i)) {
    ADD_FAILURE() << "no test server: " << sDir.toStdString();
    return s;
  }
  s.sHost = i.sHost;
  s.nPort = i.nPort;
  s.sLogin = i.sUser;
  s.sPassword = i.sPassword;
  s.sLog = ServerLogPath(sDir);
  return s;
}

TConnectInfo TTestServer::Info(const QString& sDatabase) const {
  TConnectInfo i;
  i.sHost = sHost;
  i.nPort = nPort;
  i.sDatabase = sDatabase;
  i.sUser = sLogin;
  i.sPassword = sPassword;
  return i;
}

QSqlDatabase TTestServer::Connect(const QString& sDatabase) const {
  // addDatabase replaces a connection of the same name, so a fresh UUID lets several stay open
  // side by side.
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"),
                                              QUuid::createUuid().toString(QUuid::Id128));
  db.setHostName(sHost);
  db.setPort(nPort);
  db.setUserName(sLogin);
  db.setPassword(sPassword);
  db.setDatabaseName(sDatabase);
  // A failed open marks the test as failed, yet the closed handle is still returned.
  if (!db.open())
    ADD_FAILURE() << "connect: " << db.lastError().text().toStdString();
  return db;
}
