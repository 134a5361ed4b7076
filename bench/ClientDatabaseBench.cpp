// New client firms made as the client wizard makes them, with all four modules:
// 21 clients one after another on one server, each through the whole creation (the
// empty database, its content in one transaction, the entry in kolmarx.ini). Each
// client: the round trips of the administrative connection against the batches of
// the scripts it ran (the goal: one trip per batch and at most 10 besides), its
// statements, its time; and the 21st client's time against the first's (the goal:
// within 1.3 times: the clients already on the server do not slow a new one).
// Median of three runs (default). KOLMARX_BENCH_STOPA=n prints the statements of
// the first run's nth client.
//   bench_klient [runs]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/client_database/SYS_Script.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/shell/SYS_Klient.h"

#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

constexpr int nKlientov = 21;

struct TBeh {
  double nPrvyMs = 0, nPoslednyMs = 0, nTripy = 0, nDavky = 0, nPrikazy = 0;
};

// The batches of the scripts the creation of nova runs: the round trips it may take.
int Davky(const TSYS_NovaDatabaza& nova) {
  TSYS_SqlLibrary library(TBenchDatabase::ProgramDir());
  library.Load();
  QStringList aNames = library.CreateScripts() + ClientModuleScripts(nova);
  aNames << QStringLiteral("init_after");
  int n = 0;
  for (const QString& sName : aNames)
    n += int(TScriptBatches::Split(library.Script(sName)).aBatches.size());
  return n;
}

TBeh Beh(const TBenchDatabase& server, int nBeh) {
  QTemporaryDir home;
  SYS_Global->sExePath = home.path() + QLatin1Char('/');
  SYS_Global->SetServer(server.Info().Server());
  TSYS_ConnectionForm module;
  SYS_ConnectionForm = &module;
  TSYS_Klient klient(TBenchDatabase::ProgramDir());
  TBeh beh;
  QStringList aDatabazy;
  for (int i = 1; i <= nKlientov; ++i) {
    TSYS_NovyKlient novy;
    novy.sNazov = QStringLiteral("Klient %1").arg(i);
    novy.sDatabaza = QStringLiteral("%1_klient_%2_%3").arg(server.Info().sDatabase).arg(nBeh).arg(i);
    novy.databaza = {2026, false, true, true, true, true, novy.sNazov};
    const TBenchTrips trips(module.SQLConnectAdmin);
    std::optional<TBenchStopaRiadku> stopa;
    if (nBeh == 1)
      stopa.emplace(module.SQLConnectAdmin, i);
    QElapsedTimer t;
    t.start();
    if (!klient.CreateKlient(novy))
      throw EKolmar(QStringLiteral("Klienta %1 sa nepodarilo vytvoriť.").arg(i));
    const double nMs = Ms(t);
    stopa.reset();
    aDatabazy << novy.sDatabaza;
    if (i == 1) {
      beh.nPrvyMs = nMs;
      beh.nTripy = double(trips.Trips());
      beh.nPrikazy = double(trips.WithoutSavepoints());
      beh.nDavky = Davky(novy.databaza);
    }
    if (i == nKlientov)
      beh.nPoslednyMs = nMs;
  }
  TSYS_Connection admin(QStringLiteral("bench_klient"));
  TConnectInfo i = server.Info();
  i.sDatabase = QStringLiteral("postgres");
  admin.Connect(i);
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  for (const QString& s : aDatabazy)
    admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdentifier(s)));
  SYS_ConnectionForm = nullptr;
  return beh;
}

} // namespace

int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  const int nBehov = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
  const TBenchDatabase server;
  SYS_Global->sUserLogin = server.Info().sUser;
  SYS_Global->sUserPassword = server.Info().sPassword;
  int nBeh = 0;
  const std::vector<TBeh> aBehy = Behy(nBehov, [&] { return Beh(server, ++nBeh); });
  const double nTripy = Median(aBehy, &TBeh::nTripy), nDavky = Median(aBehy, &TBeh::nDavky);
  const double nPrvy = Median(aBehy, &TBeh::nPrvyMs), nPosledny = Median(aBehy, &TBeh::nPoslednyMs);
  std::printf("client database with four modules (median of %d runs):\n", nBehov);
  std::printf("  round trips %.0f for %.0f script batches: %.0f besides them (goal <= 10)\n", nTripy, nDavky,
              nTripy - nDavky);
  std::printf("  statements %.0f\n", Median(aBehy, &TBeh::nPrikazy));
  std::printf("  1st client %.0f ms, %dth %.0f ms: ratio %.2f (goal <= 1.30)\n", nPrvy, nKlientov, nPosledny,
              nPosledny / nPrvy);
  SYS_Global->sUserPassword.clear();
  return 0;
}
