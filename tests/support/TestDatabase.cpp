#include "support/TestDatabase.h"

#include "system/data/connection/SYS_SqlText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <cstdio>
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

namespace {
// The other sessions on the database, one line each, for the log of a drop that waits.
QString SessionsKeepingTheDrop(TSYS_Connection& admin, const QString& sName) {
  const TSYS_Result r = admin.Exec(
      QStringLiteral("SELECT concat_ws(' | ', pid, usename, application_name, state, wait_event_type, wait_event, "
                     "backend_start, state_change, left(query, 200)) FROM pg_stat_activity "
                     "WHERE datname = :name AND pid <> pg_backend_pid()"),
      {{QStringLiteral("name"), sName}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a.join(QLatin1Char('\n'));
}
} // namespace

void DropTestDatabase(TSYS_Connection& admin, const QString& sName) {
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  // FORCE may not end another login's session, which ends of itself once its client
  // has closed it; on a loaded machine that can take some seconds. A session of the
  // test's own login that is still there after that is logged and ended as that
  // login, whose it is, so that one slow exit does not fail the test.
  for (int nTry = 1;; ++nTry) {
    try {
      admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdentifier(sName)));
      return;
    } catch (const EKolmar&) {
      if (nTry == 50)
        throw;
      if (nTry == 25) {
        std::fprintf(stderr, "drop of %s waits for:\n%s\n", qPrintable(sName), qPrintable(SessionsKeepingTheDrop(admin, sName)));
        admin.Exec(QStringLiteral("RESET ROLE"));
        admin.Exec(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = :name "
                                  "AND pid <> pg_backend_pid() AND usename = session_user"),
                   {{QStringLiteral("name"), sName}});
        admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
      }
      QThread::msleep(200);
    }
  }
}

TConnectInfo TTestDatabase::Info() const { return server.Info(sName); }
