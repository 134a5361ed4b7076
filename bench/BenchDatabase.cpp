#include "BenchDatabase.h"

#include "support/ServerEnv.h"

#include <QCoreApplication>

namespace {
// The server that bench/run.sh started, described in $KOLMARX_TEST_SERVER.
TConnectInfo ReadServer() {
  TConnectInfo i;
  if (!ReadServerEnv(qEnvironmentVariable("KOLMARX_TEST_SERVER"), i))
    throw EKolmar(QStringLiteral("no test server: set KOLMARX_TEST_SERVER (bench/run.sh does)"));
  return i;
}
} // namespace

TBenchDatabase::TBenchDatabase() : info(ReadServer()) {
  info.sDatabase = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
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

void TBenchDatabase::Connect(TSYS_Connection& c) const {
  c.Connect(info);
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
}
