// The payroll posting records of May 2026 generated for 1 000 computed employees (4
// income lines each on two units, a deduction, the employee's and the employer's
// contributions, net pay to the bank, health insurer "24"; the social fund once),
// then posted in one bulk run, into an empty journal and into one that already holds
// a million lines (default): the generation's time, its round trips per employee
// (goal at most 10, alike in both) and statements per record (goal at most 25); the
// posting's figures as the other posting benchmarks print them, with its set-based
// ratio; the time ratio of the two journals (goal at most 1.3). With
// $KOLMARX_BENCH_STOPA set, each generation's statements by trip go to stderr.
//   bench_pohyby_miezd [employees] [journal lines]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchPosting.h"
#include "BenchTrips.h"
#include "payroll/closing/MZD_UctovnePohyby.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <optional>

namespace {

// Named once because the posting step needs the table twice, to collect the records written and to
// post them. The count query in Generuj spells the same name out, so a change must reach both
// places.
const QString sHlavicka = QStringLiteral("ksz.mzd_uctovne_pohyby");

// The constructor writes only the year's settings and accounts. The employees come from
// Zamestnanci in a separate call, so that main can fill the journal between the two.
struct TSession : TBenchSession {
  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 3));
    // The inserts leave rows that already exist as they are, so they work whether or not the
    // database comes with the year 2026. The UPDATEs then force the two values the run depends on,
    // the payroll month 5 and zrsocf 1. The current date set above lies in June, so the month
    // comes from mzdy_mesiac and not from the date.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
        "UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026;"
        "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40) ON CONFLICT (rok) DO NOTHING;"
        "INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf) SELECT 2026, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM ksz.mzd_konfig_prikaz WHERE rok = 2026); UPDATE ksz.mzd_konfig_prikaz SET zrsocf = 1"));
    const auto Ucet = [this](const char* s) { return TestUcet(owner, QLatin1String(s), 2020); };
    const int nZav = Ucet("331000"), n336 = Ucet("336000"), n524 = Ucet("524000"), n527 = Ucet("527000"),
              n472 = Ucet("472000");
    nMzdy = Ucet("521000");
    nZrazky = Ucet("379000");
    // Collects the column assignments of one UPDATE: 1 for mzd_zav, 2 for each of the nine
    // prefixes and 2 for the social fund, 21 in all. The prefix "zdr", for example, yields "zdr_md
    // = <n524>, zdr_dal = <n336>".
    QStringList a{QStringLiteral("mzd_zav = %1").arg(nZav)};
    for (const char* s : {"zdr", "nem", "sta", "inv", "nez", "rez", "gar", "ura", "doc"})
      a << QStringLiteral("%1_md = %2, %1_dal = %3").arg(QLatin1String(s)).arg(n524).arg(n336);
    a << QStringLiteral("tvorba_soc_fondu_md = %1, tvorba_soc_fondu_dal = %2").arg(n527).arg(n472);
    // Relies on the 2026 row inserted above: without it the UPDATE would match nothing and report
    // no error.
    owner.ExecScript(QStringLiteral("UPDATE ksz.mzd_konfig_modul SET %1 WHERE rok = 2026").arg(a.join(QStringLiteral(", "))));
    // The third character picks the account: "303" gets 342000 and "304" gets 221000. Only wage
    // kinds already in the register are changed, none is added here.
    for (const char* s : {"303", "304"})
      owner.Exec(QStringLiteral("UPDATE ksz.mzd_druh_mzdy SET ucet = :u WHERE cislo_subjektu IN (SELECT cislo_subjektu "
                                "FROM ksz.subjekty WHERE zlozka = 907 AND rtrim(refer) = :k)"),
                 {{QStringLiteral("u"), Ucet(s[2] == '3' ? "342000" : "221000")}, {QStringLiteral("k"), QLatin1String(s)}});
  }
  // nPocet computed employees of May with their incomes, deductions and contract
  // results, every value the same for each.
  void Zamestnanci(int nPocet) {
    // The transaction opened here is closed by the COMMIT inside the last script below, so the
    // inserts of the whole method are committed together.
    owner.ExecScript(QStringLiteral("BEGIN"));
    // The later statements look these entries up by class and refer in scalar subqueries, so each
    // pair must stay unique: a second '199' in class 905 would make them fail. Only classes 905
    // and 908 also get a wage-kind row, with the account nMzdy or nZrazky.
    owner.Exec(QStringLiteral(
                   "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                   "  (905, 2021, '199', 'Mzda', 0, 0), (908, 2021, '459', 'Odbory', 0, 0), (918, 2021, '24', 'ZP', 0, 0), "
                   "  (3, 2021, 'U1', 'Dielňa', 0, 0), (3, 2021, 'U2', 'Sklad', 0, 0) RETURNING cislo_subjektu, zlozka) "
                   "INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, fzd, fne, fga, fdo, fur, ddp, ucet) "
                   "SELECT cislo_subjektu, 'A', 'A', 'A', 'A', 'A', 'N', CASE zlozka WHEN 905 THEN CAST(:m AS integer) ELSE CAST(:z AS integer) END "
                   "FROM d WHERE zlozka IN (905, 908)"),
               {{QStringLiteral("m"), nMzdy}, {QStringLiteral("z"), nZrazky}});
    const TSYS_Params n{{QStringLiteral("n"), nPocet}};
    // Keeps the new employees' keys for the four blocks of the next script. The table lives as
    // long as the owner's connection and is created without IF NOT EXISTS, so the method can run
    // once per session.
    owner.Exec(QStringLiteral(
                   "CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, "
                   "  vytvoril, zmenil) SELECT 902, 2021, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu) SELECT * FROM p"),
               n);
    owner.ExecScript(QStringLiteral(
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 931, 2026, "
        "  cislo_subjektu, 'Výpočet', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
        "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zdr_poist, dan, fond_zdr, fond_nem, "
        "  fond_sta, fond_inv, fond_nez, ucet, fond_zdr_pod, fond_nem_pod, fond_gar_pod, fond_sta_pod, fond_inv_pod, "
        "  fond_nez_pod, fond_rez_pod, fond_ura_pod) SELECT cislo_subjektu, 5, p, 1, (SELECT cislo_subjektu FROM "
        "  ksz.subjekty WHERE zlozka = 918 AND refer = '24'), 60, 40, 14, 40, 30, 10, 700, 100, 14, 2.5, 140, 30, 5, "
        "  47.5, 8 FROM h;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 925, 2026, "
        "  cislo_subjektu, 'Hrubé mzdy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
        "hh AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) SELECT "
        "  cislo_subjektu, p, 1, 5, 'N' FROM h RETURNING cislo_subjektu) "
        "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, suma, utvar) SELECT hh.cislo_subjektu, g, "
        "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 905 AND refer = '199'), 250 + g, (SELECT "
        "  cislo_subjektu FROM ksz.subjekty WHERE zlozka = 3 AND refer = CASE WHEN g <= 2 THEN 'U1' ELSE 'U2' END) "
        "  FROM hh, generate_series(1, 4) g;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 933, 2026, "
        "  cislo_subjektu, 'Zrážky', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
        "hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) SELECT cislo_subjektu, "
        "  p, 5, 'N' FROM h RETURNING cislo_subjektu) "
        "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) SELECT cislo_subjektu, 1, (SELECT "
        "  cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = '459'), 12 FROM hh;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 930, 2026, "
        "  cislo_subjektu, 'Úväzok', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
        "INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, zak_nah_1) SELECT "
        "  cislo_subjektu, 5, p, 1, 'A', 1010 FROM h;"
        "COMMIT;"
        "ANALYZE ksz.subjekty; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_prijem_hlavicka; ANALYZE ksz.mzd_prijem_polozka; "
        "ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.mzd_zrazky_polozka; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.dennik"));
  }
  // Account keys found by the constructor and read by Zamestnanci for the income and the deduction
  // kind.
  int nMzdy = 0, nZrazky = 0;
};

// Plain totals of one generation, divided only when printed, so main can still compare them after
// the session is gone.
struct TGenerovanie {
  double nMs = 0;
  qint64 nTrips = 0, nPrikazy = 0, nZaznamov = 0;
};

// Runs the generator once and measures it on the program's own connection. The record count covers
// the whole table, so the table must hold no records from before the call.
TGenerovanie Generuj(TSession& s, int nZamestnancov) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  QStringList aStopa;
  std::optional<TBenchStopa> stopa;
  // Only the variable's presence counts: an empty value switches the trace on too.
  if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA"))
    stopa.emplace(c, aStopa);
  const TBenchTrips trips(c);
  QElapsedTimer t;
  t.start();
  // The transaction's start and end lie within the measured span, so the cost of the commit
  // belongs to the generation.
  SYS_ConnectionForm->FBeginTransaction();
  // The result is kept and judged further down, so that the transaction is ended and the trace
  // printed after a failure as well.
  const bool bOk = TMZD_UctovnePohyby().GenerujUctovnePohyby();
  SYS_ConnectionForm->FEndTransaction();
  TGenerovanie g;
  g.nMs = Ms(t);
  g.nTrips = trips.Trips();
  g.nPrikazy = trips.Statements();
  // The trace ends before its list is read, and before the count query below runs.
  stopa.reset();
  for (const QString& sRiadok : std::as_const(aStopa))
    std::fprintf(stderr, "%s\n", qPrintable(sRiadok));
  // An error recorded in SYS_Error fails the run even when the generator returned true.
  if (!bOk || SYS_Error->Failed())
    throw EKolmar(QStringLiteral("the generation failed"));
  // Asked after the time and the counters were taken, so this query is in none of the figures.
  g.nZaznamov = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_uctovne_pohyby")).toLongLong();
  // Trips are divided by employees and statements by records: 8 000 trips for 1 000 employees
  // print as 8.0.
  std::printf("    generation %8.0f ms, %lld records; %.1f round trips per employee (goal: at most 10); %.1f "
              "statements per record (goal: at most 25)\n",
              g.nMs, g.nZaznamov, double(g.nTrips) / nZamestnancov, double(g.nPrikazy) / double(g.nZaznamov));
  return g;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  // Zero or a negative number, and also text that atoi reads as 0, leaves out the run with the
  // filled journal and with it the ratios.
  const int nRiadkov = argc > 2 ? std::atoi(argv[2]) : 1000000;
  try {
    std::printf("payroll posting records of May 2026 for %d computed employees, generated, then posted in bulk\n",
                nZamestnancov);
    // Declared outside the two blocks because the ratios need the first run's figures after its
    // session has been destroyed.
    TGenerovanie gPrazdny, gPlny;
    TBenchPosting prazdny, plny;
    {
      TSession s;
      s.Zamestnanci(nZamestnancov);
      std::printf("  into an empty journal\n");
      // The generation has to come first: the posting takes the records it wrote, as collected by
      // Zapisane.
      gPrazdny = Generuj(s, nZamestnancov);
      prazdny = TBenchPosting::Uctuj(s, 923, TBenchPosting::Zapisane(s.owner, sHlavicka), sHlavicka);
      prazdny.Vypis("posting", int(gPrazdny.nZaznamov), "records");
    }
    if (nRiadkov > 0) {
      TSession s;
      // The journal is filled and vacuumed before the employees are added, so none of this work
      // falls into the measured times.
      CreateBenchDennik(s.owner, nRiadkov);
      // Vacuumed as a journal that has grown over years is, so that the server's own
      // vacuum of the million new rows does not run while the generation is timed.
      s.owner.ExecScript(QStringLiteral("VACUUM ANALYZE ksz.subjekty"));
      // Kept in a call of its own: VACUUM cannot run in a transaction block, and PostgreSQL treats
      // several statements sent as one query string as a single transaction.
      s.owner.ExecScript(QStringLiteral("VACUUM ANALYZE ksz.dennik"));
      s.Zamestnanci(nZamestnancov);
      std::printf("  into a journal of %d lines\n", nRiadkov);
      gPlny = Generuj(s, nZamestnancov);
      plny = TBenchPosting::Uctuj(s, 923, TBenchPosting::Zapisane(s.owner, sHlavicka), sHlavicka);
      plny.Vypis("posting", int(gPlny.nZaznamov), "records");
      // Both runs use the same number of employees, so the ratio shows the effect of the journal's
      // size: 12 000 ms against 10 000 ms would print 1.20.
      std::printf("  time ratio large / empty journal: generation %.2f, posting %.2f (goal: at most 1.3)\n",
                  gPlny.nMs / gPrazdny.nMs, plny.nMs / prazdny.nMs);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_pohyby_miezd: %s\n", qPrintable(e.Text()));
    return 1;
  }
  // The goals are only printed: a missed one still ends with 0, and 1 is returned when a step
  // throws EKolmar.
  return 0;
}
