#include "support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
void AsAdmin(const TTestServer& server, const QString& sStatement) {
  QSqlDatabase db = server.Connect();
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SET ROLE kolmar_admin")) || !q.exec(sStatement))
    ADD_FAILURE() << q.lastError().text().toStdString();
  q.finish();
  const QString sConnection = db.connectionName();
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(sConnection);
}
} // namespace

TTestDatabase::TTestDatabase()
    : server(TTestServer::Get()), sName(QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128).left(12)) {
  AsAdmin(server, QStringLiteral("CREATE DATABASE %1").arg(sName));
}

TTestDatabase::~TTestDatabase() {
  AsAdmin(server, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(sName));
}

TConnectInfo TTestDatabase::Info() const { return server.Info(sName); }
