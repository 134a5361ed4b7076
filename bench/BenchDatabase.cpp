#include "BenchDatabase.h"

#include "support/ServerEnv.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ClientDatabase.h"
#include "system/data/SYS_SqlLibrary.h"
#include "system/data/SYS_SqlText.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

namespace {
// The server that bench/run.sh started, described in $KOLMARX_TEST_SERVER.
TConnectInfo ReadServer() {
  TConnectInfo i;
  if (!ReadServerEnv(qEnvironmentVariable("KOLMARX_TEST_SERVER"), i))
    throw EKolmar(QStringLiteral("no test server: set KOLMARX_TEST_SERVER (bench/run.sh does)"));
  return i;
}
} // namespace

TBenchDatabase::TBenchDatabase(TKind kind) : info(ReadServer()) {
  info.sDatabase = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
  if (kind == TKind::Client)
    CreateClient();
  else
    AsAdmin(QStringLiteral("CREATE DATABASE %1").arg(info.sDatabase));
}

TBenchDatabase::~TBenchDatabase() {
  try {
    AsAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(info.sDatabase));
  } catch (const EKolmar&) {
    // the server goes away with the run anyway
  }
}

void TBenchDatabase::AsAdmin(const QString& sStatement) const {
  TConnectInfo admin = info;
  admin.sDatabase = QStringLiteral("postgres");
  TSYS_Connection c(QStringLiteral("bench_admin"));
  c.Connect(admin);
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  c.ExecScript(sStatement);
}

void TBenchDatabase::CreateClient() const {
  TConnectInfo admin = info;
  admin.sDatabase = QStringLiteral("postgres");
  {
    TSYS_Connection c(QStringLiteral("bench_admin"));
    c.Connect(admin);
    CreateClientDatabase(c, info.sDatabase);
  }
  TSYS_SqlLibrary library(QStringLiteral(KOLMARX_PROGRAM_DIR "/"));
  library.Load();
  TSYS_Connection owner(QStringLiteral("bench_owner"));
  owner.Connect(info);
  CreateClientSchema(owner, library, QDate::currentDate().year());
}

void TBenchDatabase::Connect(TSYS_Connection& c) const { Connect(c, QStringLiteral("kolmar_admin")); }

void TBenchDatabase::Connect(TSYS_Connection& c, const QString& sRole) const {
  c.Connect(info);
  c.ExecScript(QStringLiteral("SET ROLE ") + QuoteIdentifier(sRole));
}

TBenchSession::TBenchSession() {
  db.Connect(owner, QStringLiteral("ksz"));
  SYS_ConnectionForm = &module;
  db.Connect(module.SQLConnect, QStringLiteral("app"));
  SYS_Global->sRok = QStringLiteral("2026");
}

TBenchSession::~TBenchSession() {
  module.SQLConnect.Disconnect();
  SYS_ConnectionForm = nullptr;
}

qint64 TBenchSession::Prikazy(bool bBezSavepointov) {
  try {
    TSYS_Connection c(QStringLiteral("bench_stat"));
    TConnectInfo info = db.Info();
    info.sDatabase = QStringLiteral("postgres");
    c.Connect(info);
    // The login inherits nothing: the texts of the statements of the role "app"
    // (which the savepoints are told apart by) show only through the statistics role.
    c.ExecScript(QStringLiteral("SET ROLE pg_read_all_stats"));
    return c.Value(QStringLiteral("SELECT CAST(coalesce(sum(calls), 0) AS bigint) FROM pg_stat_statements WHERE dbid = "
                                  "(SELECT oid FROM pg_database WHERE datname = :db) AND (:bez = false OR "
                                  "query !~* '^(SAVEPOINT|RELEASE|ROLLBACK TO)')"),
                   {{QStringLiteral("db"), db.Info().sDatabase}, {QStringLiteral("bez"), bBezSavepointov}})
        .toLongLong();
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench: no statement counts: %s\n", qPrintable(e.Text()));
    return -1;
  }
}
