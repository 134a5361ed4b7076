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
  // A bench may hold several databases at once (a small and a large set): each
  // gets its own name, or the second creation finds the first's.
  static int nPoradie = 0;
  info.sDatabase = QStringLiteral("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(++nPoradie);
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
  // Only the working session goes through the proxy: seeding and checking by the
  // schema owner would only make the run longer.
  TConnectInfo info = db.Info();
  const QString sProxy = qEnvironmentVariable("KOLMARX_BENCH_PROXY");
  if (!sProxy.isEmpty()) {
    const TConnectInfo proxy = TConnectInfo::FromServer(sProxy);
    info.sHost = proxy.sHost;
    info.nPort = proxy.nPort;
  }
  module.SQLConnect.Connect(info);
  module.SQLConnect.ExecScript(QStringLiteral("SET ROLE app"));
  SYS_Global->sRok = QStringLiteral("2026");
}

TBenchSession::~TBenchSession() {
  module.SQLConnect.Disconnect();
  SYS_ConnectionForm = nullptr;
}

int TBenchSession::ProxyDelayMs() {
  if (qEnvironmentVariableIsEmpty("KOLMARX_BENCH_PROXY"))
    return -1;
  bool bOk = false;
  const int n = qEnvironmentVariableIntValue("KOLMARX_BENCH_DELAY_MS", &bOk);
  return bOk ? n : 10;
}

int TBenchSession::Zaznam(int nZlozka, const QString& sRefer) {
  return owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                            "VALUES (:z, 2026, :r, :r, 0, 0) RETURNING cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), sRefer}})
      .toInt();
}

int TBenchSession::KodDPH(int nUcetDPH) {
  const int nKod = Zaznam(26, QStringLiteral("920"));
  owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VYS')"),
             {{QStringLiteral("c"), nKod}});
  owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                            "VALUES (:c, 1, '2025-01-01', 20, :u)"),
             {{QStringLiteral("c"), nKod}, {QStringLiteral("u"), nUcetDPH}});
  return nKod;
}
