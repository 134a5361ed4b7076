/*
 * Gives a benchmark a database of its own and, on top of it, a logged-in session with data to work
 * on. The login read from the environment stays in info with the database name replaced, and the
 * connections made here start from it. TBenchSession declares its database before its two
 * connections, so these are destroyed first and the drop comes last. The seeding methods write
 * through owner, while module holds the application role's login.
 */
#include "BenchDatabase.h"

#include "support/ServerEnv.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"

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
  // The process number keeps programs running side by side apart, the counter the databases within
  // one: process 4711 makes bench_4711_1, then bench_4711_2. Such a name needs no quoting in the
  // statements below.
  info.sDatabase = QStringLiteral("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(++nPoradie);
  if (kind == TKind::Client)
    CreateClient();
  else
    AsAdmin(QStringLiteral("CREATE DATABASE %1").arg(info.sDatabase));
}

TBenchDatabase::~TBenchDatabase() {
  try {
    // FORCE ends sessions still connected, which would otherwise make the drop fail. The error is
    // caught here because an exception leaving a destructor would terminate the program.
    AsAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(info.sDatabase));
  } catch (const EKolmar&) {
    // the server goes away with the run anyway
  }
}

// Connects to the postgres database, because PostgreSQL can't drop the database a session is
// connected to, and before creation info names one that doesn't exist yet.
void TBenchDatabase::AsAdmin(const QString& sStatement) const {
  TConnectInfo admin = info;
  admin.sDatabase = QStringLiteral("postgres");
  TSYS_Connection c(QStringLiteral("bench_admin"));
  c.Connect(admin);
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  c.ExecScript(sStatement);
}

QString TBenchDatabase::ProgramDir() { return QStringLiteral(KOLMARX_PROGRAM_DIR "/"); }

void TBenchDatabase::CreateClient() const {
  TConnectInfo admin = info;
  admin.sDatabase = QStringLiteral("postgres");
  {
    TSYS_Connection c(QStringLiteral("bench_admin"));
    c.Connect(admin);
    CreateClientDatabase(c, info.sDatabase);
  }
  TSYS_SqlLibrary library(ProgramDir());
  library.Load();
  // This login goes to the new database itself, so it can only come after CreateClientDatabase;
  // the schema is then built from the loaded library.
  TSYS_Connection owner(QStringLiteral("bench_owner"));
  owner.Connect(info);
  CreateClientSchema(owner, library, QDate::currentDate().year());
}

void TBenchDatabase::Connect(TSYS_Connection& c) const { Connect(c, QStringLiteral("kolmar_admin")); }

void TBenchDatabase::Connect(TSYS_Connection& c, const QString& sRole) const {
  c.Connect(info);
  // SET ROLE takes an identifier, not a bound value, so the name is quoted into the text.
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
    // Only host and port come from the proxy; database and the rest of the login stay those of db.
    const TConnectInfo proxy = TConnectInfo::FromServer(sProxy);
    info.sHost = proxy.sHost;
    info.nPort = proxy.nPort;
  }
  module.Prihlas(info, QStringLiteral("app"));
  SYS_Global->sRok = QStringLiteral("2026");
}

TBenchSession::~TBenchSession() {
  module.SQLConnect.Disconnect();
  // The global pointer must not outlive module, which is destroyed right after this body.
  SYS_ConnectionForm = nullptr;
}

double TBenchSession::ProxyDelayMs() {
  if (qEnvironmentVariableIsEmpty("KOLMARX_BENCH_PROXY"))
    return -1;
  // The proxy takes fractions of a millisecond (0.5) as well.
  bool bOk = false;
  // A missing or unreadable delay counts as 10, while an explicit 0 is kept.
  const double n = qEnvironmentVariable("KOLMARX_BENCH_DELAY_MS").toDouble(&bOk);
  return bOk ? n : 10;
}

int TBenchSession::Zaznam(int nZlozka, const QString& sRefer) {
  // The database assigns the record number, and RETURNING brings it back in the same round trip.
  return owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                            "VALUES (:z, 2026, :r, :r, 0, 0) RETURNING cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), sRefer}})
      .toInt();
}

int TBenchSession::KodDPH(int nUcetDPH) {
  // The register row comes first, since its number is the key of both the header and the item.
  const int nKod = Zaznam(26, QStringLiteral("920"));
  owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, 'VYS')"),
             {{QStringLiteral("c"), nKod}});
  owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                            "VALUES (:c, 1, '2025-01-01', 20, :u)"),
             {{QStringLiteral("c"), nKod}, {QStringLiteral("u"), nUcetDPH}});
  return nKod;
}

int TBenchSession::PodkladyDPH(int nRok, int nMesiac, int nRiadkov) {
  const int nPodklady = Zaznam(64, QStringLiteral("PDPH000001"));
  const QDate dOd(nRok, nMesiac, 1);
  owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.firma (rok, firma_nazov, dic, icdph, ulica, cislo, psc, obec, telefon, email, danovy_urad) "
      "  VALUES (%3, 'Alfa & Beta s.r.o.', '2020123456', 'SK2020123456', 'Šancová', '12', '81105', 'Bratislava', "
      "  '02/44556677', 'uctaren@alfabeta.sk', 'Daňový úrad Bratislava') ON CONFLICT (rok) DO NOTHING;"
      "INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_stvrtrok, "
      "  obdobie_rok, mesiac_od, mesiac_do) VALUES (%1, 'R', %4, 0, %3, %4, %4);"
      "CREATE TEMPORARY TABLE kody AS SELECT row_number() OVER (ORDER BY s.refer) AS i, s.cislo_subjektu, h.strana "
      "  FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = 26;"
      "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT 31, %3, 'DF' || lpad(g::text, 6, '0'), 'Partner ' || g % 997, 0, 0 FROM generate_series(1, %2) g "
      "  RETURNING cislo_subjektu, substr(refer, 3)::int AS g) "
      "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
      "  sadzba, opravny_doklad, strana, odsek, upl_zaklad, upl_dph, upl_upr_dph) "
      "SELECT %1, d.g, d.cislo_subjektu, 1, date '%5' + d.g % %6, 100 + d.g % 900, 23 + d.g % 200, "
      "  23 + d.g % 200, k.cislo_subjektu, CASE WHEN d.g % 10 = 0 THEN 'A' ELSE 'N' END, k.strana, '1', "
      "  100 + d.g % 900, 23 + d.g % 200, 23 + d.g % 200 "
      "FROM d JOIN kody k ON k.i = 1 + d.g % (SELECT count(*) FROM kody);"
      "DROP TABLE kody; ANALYZE ksz.podklady_dph_polozka; ANALYZE ksz.subjekty; ANALYZE ksz.kody_dph_polozka;")
                       .arg(nPodklady)
                       .arg(nRiadkov)
                       .arg(nRok)
                       .arg(nMesiac)
                       .arg(dOd.toString(Qt::ISODate))
                       .arg(dOd.daysInMonth()));
  return nPodklady;
}
