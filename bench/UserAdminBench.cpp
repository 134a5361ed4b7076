// The users' administration of a client with 20 and with 2 000 users, each with a
// login of the server: opening the users' overview (its list with the two login
// states read from the server's catalogue), and a new user saved through the
// users' form with its password, whose commit runs the function that makes the
// login on the server and in the client database, and that function alone for a
// user without a login. Each: the round trips and statements of the working session
// (the goals: the list one statement and at most 3 trips to open; the function at
// most 10 trips), its time; and the overview of
// 2 000 users against that of 20 (the goal: within 1.3 times). Median of three runs
// (default). KOLMARX_BENCH_STOPA=1 prints the statements of the first new user of the larger
// client, 2 those of its overview.
//   bench_uzivatelia [runs]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "codelists/users/FNC_VytvorenieLoginovForm.h"
#include "codelists/users/SYS_UzivateliaForm.h"
#include "codelists/users/SYS_UzivateliaPrehlad.h"
#include "codelists/users/SYS_UzivateliaZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QUuid>
#include <cstdio>
#include <memory>

namespace {

struct TBeh {
  double nPrehladMs = 0, nPrehladTripy = 0, nPrehladPrikazy = 0, nZoznamMs = 0;
  double nNovyMs = 0, nNovyTripy = 0, nNovyPrikazy = 0;
  double nFunkciaMs = 0, nFunkciaTripy = 0, nFunkciaPrikazy = 0;
};

// nPocet users of the client, each with a login of the server named after sPredpona,
// written by the schema owner and the administrator in two statements.
void Uzivatelia(TBenchSession& s, const QString& sPredpona, int nPocet) {
  s.owner.Exec(QStringLiteral(
                   "WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "SELECT 65, 2026, 'U' || g, :p || g, 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                   "RETURNING cislo_subjektu, nazov) "
                   "INSERT INTO ksz.uzivatelia (cislo_subjektu, login_sql, plny_nazov) "
                   "SELECT cislo_subjektu, nazov, 'Užívateľ ' || nazov FROM p"),
               {{QStringLiteral("p"), sPredpona}, {QStringLiteral("n"), nPocet}});
  TSYS_Connection admin(QStringLiteral("bench_loginy"));
  s.db.Connect(admin);
  admin.Exec(QStringLiteral("DO $$ BEGIN FOR i IN 1..%1 LOOP "
                            "EXECUTE format('CREATE ROLE %I LOGIN NOINHERIT IN ROLE app', '%2' || i); END LOOP; END $$")
                 .arg(nPocet)
                 .arg(sPredpona));
}

// The logins of the run (and their schemas in the client) taken from the server.
void Uprac(TBenchSession& s, const QString& sPredpona) {
  TSYS_Connection admin(QStringLiteral("bench_loginy"));
  s.db.Connect(admin);
  admin.Exec(QStringLiteral("DO $$ DECLARE r record; BEGIN FOR r IN SELECT rolname FROM pg_roles "
                            "WHERE rolname LIKE '%1%%' LOOP "
                            "IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = r.rolname) THEN "
                            "EXECUTE format('DROP SCHEMA %I', r.rolname); END IF; "
                            "EXECUTE format('REVOKE ALL ON DATABASE %I FROM %I', current_database(), r.rolname); "
                            "EXECUTE format('REVOKE ALL ON DATABASE postgres FROM %I', r.rolname); "
                            "EXECUTE format('DROP ROLE %I', r.rolname); END LOOP; END $$")
                 .arg(sPredpona));
}

void OtvorPrehlad(TBenchSession& s, TBeh& beh, bool bStopa) {
  TSYS_UzivateliaPrehlad prehlad;
  TBenchStopaRiadku stopa(s.module.SQLConnect, bStopa ? 2 : 0);
  prehlad.nZlozkaG = TSYS_UzivateliaZaznam::nZlozka;
  prehlad.nTriedaG = TSYS_UzivateliaZaznam::nTrieda;
  const TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  if (!prehlad.FRetrieve(QString(), false))
    throw EKolmar(QStringLiteral("Prehľad užívateľov sa neotvoril: "));
  beh.nPrehladMs = Ms(t);
  beh.nPrehladTripy = double(trips.Trips());
  beh.nPrehladPrikazy = double(trips.WithoutSavepoints());
  // The list's statement alone, its rows read by the connection: what of the time is
  // the server's and the transfer's.
  t.restart();
  s.module.SQLConnect.Exec(prehlad.Hlavicka.SQL.join(QLatin1Char('\n')));
  beh.nZoznamMs = Ms(t);
}

// A new user saved through the users' form with the password typed twice; its
// commit makes the login.
void NovyUzivatel(TBenchSession& s, const QString& sLogin, TBeh& beh, bool bStopa) {
  std::unique_ptr<TSYS_SubjektForm> p;
  if (!CreateTriedaForm(TSYS_UzivateliaZaznam::nTrieda, p) || !p->FReset(TSYS_UzivateliaZaznam::nZlozka))
    throw EKolmar(QStringLiteral("Formulár užívateľa sa neotvoril: "));
  auto* pForm = dynamic_cast<TSYS_UzivateliaForm*>(p.get());
  p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("NOVY"));
  p->Hlavicka.FieldByName(QStringLiteral("login_sql")).SetAsString(sLogin);
  p->Hlavicka.FieldByName(QStringLiteral("plny_nazov")).SetAsString(QStringLiteral("Nový Užívateľ"));
  const QString sHeslo = QStringLiteral("Heslo") + QUuid::createUuid().toString(QUuid::Id128).left(10);
  pForm->edtHeslo->setText(sHeslo);
  pForm->edtKontrola->setText(sHeslo);
  TBenchStopaRiadku stopa(s.module.SQLConnect, bStopa ? 1 : 0);
  const TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  if (!p->FUpdate(true))
    throw EKolmar(QStringLiteral("Užívateľ sa neuložil: "));
  beh.nNovyMs = Ms(t);
  beh.nNovyTripy = double(trips.Trips());
  beh.nNovyPrikazy = double(trips.WithoutSavepoints());
}

// The function making the login run alone for a user without one, with its password,
// as the form's commit starts it.
void FunkciaLoginu(TBenchSession& s, const QString& sLogin, TBeh& beh) {
  const int nCislo = s.owner
                         .Value(QStringLiteral("WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                               "VALUES (65, 2026, 'DRUHY', :l, 0, 0) RETURNING cislo_subjektu) "
                                               "INSERT INTO ksz.uzivatelia (cislo_subjektu, login_sql, plny_nazov) "
                                               "SELECT cislo_subjektu, :l, 'Druhý Užívateľ' FROM p RETURNING cislo_subjektu"),
                                {{QStringLiteral("l"), sLogin}})
                         .toInt();
  std::unique_ptr<TSYS_PrehladGridForm> p;
  const TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  if (!CreateFunkcia(TSYS_UzivateliaZaznam::nTrieda, TSYS_UzivateliaZaznam::nFunkciaLoginy, p,
                     TSYS_UzivateliaZaznam::nZlozka) ||
      !p->frmParam)
    throw EKolmar(QStringLiteral("Funkcia loginu sa nevytvorila."));
  if (auto* pDialog = dynamic_cast<TFNC_VytvorenieLoginovForm*>(p->frmParam.get()))
    pDialog->NastavHeslo(QStringLiteral("Heslo") + QUuid::createUuid().toString(QUuid::Id128).left(10));
  p->aSubjekty = {nCislo};
  p->nPocetSub = 1;
  const bool bOk = p->FRun() && !SYS_Error->RunFailed();
  beh.nFunkciaMs = Ms(t);
  beh.nFunkciaTripy = double(trips.Trips());
  beh.nFunkciaPrikazy = double(trips.WithoutSavepoints());
  FreeFunkcia(p);
  if (!bOk)
    throw EKolmar(QStringLiteral("Login sa nevytvoril."));
}

TBeh Beh(int nPocet, int nBeh) {
  TBenchSession s;
  const QString sPredpona = QStringLiteral("bu%1_%2_").arg(nPocet).arg(nBeh);
  Uzivatelia(s, sPredpona, nPocet);
  TBeh beh;
  try {
    OtvorPrehlad(s, beh, nBeh == 1 && nPocet == 2000);
    NovyUzivatel(s, sPredpona + QStringLiteral("novy"), beh, nBeh == 1 && nPocet == 2000);
    FunkciaLoginu(s, sPredpona + QStringLiteral("druhy"), beh);
  } catch (...) {
    Uprac(s, sPredpona);
    throw;
  }
  Uprac(s, sPredpona);
  return beh;
}

} // namespace

int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  const int nBehov = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
  int nBeh = 0;
  const std::vector<TBeh> aMale = Behy(nBehov, [&] { return Beh(20, ++nBeh); });
  nBeh = 0;
  const std::vector<TBeh> aVelke = Behy(nBehov, [&] { return Beh(2000, ++nBeh); });
  std::printf("users' administration (median of %d runs):\n", nBehov);
  for (const auto& [nPocet, aBehy] : {std::pair{20, &aMale}, std::pair{2000, &aVelke}}) {
    std::printf("  %d users: overview %.1f ms, %.0f trips (goal <= 3), %.0f statements (the list one of them); "
                "the list's statement alone %.1f ms\n",
                nPocet, Median(*aBehy, &TBeh::nPrehladMs), Median(*aBehy, &TBeh::nPrehladTripy),
                Median(*aBehy, &TBeh::nPrehladPrikazy), Median(*aBehy, &TBeh::nZoznamMs));
    std::printf("  %d users: new user saved with its login %.1f ms, %.0f trips, %.0f statements\n", nPocet,
                Median(*aBehy, &TBeh::nNovyMs), Median(*aBehy, &TBeh::nNovyTripy), Median(*aBehy, &TBeh::nNovyPrikazy));
    std::printf("  %d users: the login function alone %.1f ms, %.0f trips (goal <= 10), %.0f statements\n", nPocet,
                Median(*aBehy, &TBeh::nFunkciaMs), Median(*aBehy, &TBeh::nFunkciaTripy),
                Median(*aBehy, &TBeh::nFunkciaPrikazy));
  }
  std::printf("  overview of 2000 against 20: ratio %.2f (goal <= 1.30)\n",
              Median(aVelke, &TBeh::nPrehladMs) / Median(aMale, &TBeh::nPrehladMs));
  return 0;
}
