#include "support/TestDatabase.h"

#include "system/data/SYS_SqlText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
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
  try {
    TSYS_Connection admin(QStringLiteral("drop_") + sName);
    admin.Connect(server.Info());
    DropTestDatabase(admin, sName);
  } catch (const EKolmar& e) {
    ADD_FAILURE() << "drop test database: " << e.Text().toStdString();
  }
}

void DropTestDatabase(TSYS_Connection& admin, const QString& sName) {
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  // FORCE may not end another login's session, which ends of itself once its client
  // has closed it; on a loaded machine that can take some seconds.
  for (int nTry = 1;; ++nTry) {
    try {
      admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdentifier(sName)));
      return;
    } catch (const EKolmar&) {
      if (nTry == 50)
        throw;
      QThread::msleep(200);
    }
  }
}

TConnectInfo TTestDatabase::Info() const { return server.Info(sName); }
