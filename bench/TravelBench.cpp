// Travel orders of one vehicle saved headless through their record leg by leg, as
// the order form saves them: orders of 5 legs and of 50 legs (the round trips and
// statements of each leg's save, mean and worst, and of the whole order); then the
// same 5-leg orders beside 500 000 legs of other orders against an empty table;
// function 103 generating 200 orders (round trips an order); function 117 over
// 20 000 legs (statements and time against one UPDATE of the same values).
//   bench_cestovne_prikazy [5-leg orders] [50-leg orders]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "travel/CES_PrikazPrehlad.h"
#include "travel/CES_PrikazZaznam.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
// Parse's result is dereferenced at once, so s has to be a number it can read; the callers pass
// literals such as "1.579".
Currency C(const char* s) { return *Currency::Parse(QLatin1StringView(s)); }

// The constructor leaves one saved vehicle and five routes between Nitra, Bratislava and Trnava.
// Their numbers are what Uloz and Naplan write into the orders, so the session has to exist before
// either runs.
struct TSession : TBenchSession {
  int nVozidlo = 0, nZlozka = 0, nTam = 0, nSpat = 0, nBaTt = 0, nTtBa = 0, nTtNitra = 0;

  TSession() {
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    std::unique_ptr<TSYS_Zaznam> v = CreateTriedaZaznam(401);
    if (!v->FReset(405))
      throw EKolmar(S("no vehicle"));
    const std::pair<const char*, const char*> aTexty[] = {{"refer", "1"}, {"nazov", "NR100AA"}, {"typ_vozidla", "Octavia"},
                                                          {"kod_auta", "AUS"}, {"meno", "Vodič"}, {"bydlisko", "Nitra"},
                                                          {"odchod", "Nitra"}};
    for (const auto& [sPole, sHodnota] : aTexty)
      v->Pole(sPole).SetAsString(S(sHodnota));
    const std::pair<const char*, const char*> aSumy[] = {{"tempo", "70"}, {"spotreba", "5.8"}, {"cena", "1.579"},
                                                         {"st2", "8.3"},  {"st3", "12.3"},    {"st4", "18.4"}};
    for (const auto& [sPole, sHodnota] : aSumy)
      v->Pole(sPole).SetAsCurrency(C(sHodnota));
    if (!v->FUpdate(true))
      throw EKolmar(S("vehicle not saved"));
    nVozidlo = v->nCislo_subjektu;
    // zlozka_ces is not set above; it is read from the record after the save. Uloz opens new
    // orders under this number, Naplan inserts its rows with it, and main deletes by it between
    // the measurements.
    nZlozka = v->Pole("zlozka_ces").AsInteger();
    nTam = Trasa("1", "Nitra", "Bratislava");
    nSpat = Trasa("2", "Bratislava", "Nitra");
    nBaTt = Trasa("3", "Bratislava", "Trnava");
    nTtBa = Trasa("4", "Trnava", "Bratislava");
    nTtNitra = Trasa("5", "Trnava", "Nitra");
  }
  // Leg i of nNoh: out to Bratislava, between Bratislava and Trnava, home last.
  std::pair<int, QString> Noha(int i, int nNoh) const {
    // Leg 0 ends in Bratislava, so odd legs start there and even ones from 2 on start in Trnava.
    // Five legs run Nitra, Bratislava, Trnava, Bratislava, Trnava, Nitra and end with nTtNitra; of
    // 50 legs the last is number 49, odd, and goes home by nSpat.
    const bool bVTrnave = i % 2 == 0; // where leg i starts, for i >= 1
    // Tested before the last leg, so an order of a single leg would go out and not return; the
    // callers use 5 and 50.
    if (i == 0)
      return {nTam, S("Bratislava")};
    if (i == nNoh - 1)
      return {bVTrnave ? nTtNitra : nSpat, S("Nitra")};
    return bVTrnave ? std::pair{nTtBa, S("Bratislava")} : std::pair{nBaTt, S("Trnava")};
  }
  // Saves one route of 92 km and returns its number. Uloz and Naplan give their legs the same 92
  // km.
  int Trasa(const char* sRefer, const char* sOdkial, const char* sKam) {
    std::unique_ptr<TSYS_Zaznam> t = CreateTriedaZaznam(400);
    if (!t->FReset(404))
      throw EKolmar(S("no route"));
    t->Pole("refer").SetAsString(S(sRefer));
    t->Pole("odchod").SetAsString(S(sOdkial));
    t->Pole("prichod").SetAsString(S(sKam));
    t->Pole("km").SetAsCurrency(Currency(92));
    if (!t->FUpdate(true))
      throw EKolmar(S("route not saved"));
    return t->nCislo_subjektu;
  }
};

// aTrips and aPrikazy hold one entry a leg, for its save alone; aTripsPrikazu holds one an order,
// with the opening of the record and of its legs included. nMs is the time of the whole Uloz call.
struct TUlozenie {
  std::vector<qint64> aTrips, aPrikazy, aTripsPrikazu;
  double nMs = 0;
};

// nPrikazov orders of nNoh legs each dated from dOd on, every leg saved as the form
// saves it: out and back on one day, leg after leg an hour apart, the last one home.
void Uloz(TSession& s, int nPrikazov, int nNoh, const QDate& dOd, TUlozenie& u) {
  // Two counters watch the same connection because their spans are nested: prikaz restarts with
  // each order, trips just before each leg's save.
  TBenchTrips trips(s.module.SQLConnect);
  TBenchTrips prikaz(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  for (int p = 0; p < nPrikazov; ++p) {
    prikaz.Reset();
    TCES_PrikazZaznam z;
    z.Vytvor();
    if (!z.FReset(s.nZlozka))
      throw EKolmar(S("no new order"));
    z.Pole("ucet_text").SetAsString(S("Rokovanie"));
    // The start day repeats after 300 orders, which keeps a run from 2 January within the same
    // year: the latest start is 299 days on, at the end of October.
    const QDate dDen = dOd.addDays(p % 300);
    for (int i = 0; i < nNoh; ++i) {
      if (!z.FResetPolozka())
        throw EKolmar(S("leg %1: no new leg").arg(i + 1));
      const auto [nCesta, sKam] = s.Noha(i, nNoh);
      z.PoleRiadku("kod_cesty").SetAsInteger(nCesta);
      z.PoleRiadku("prichod").SetAsString(sKam);
      z.PoleRiadku("km").SetAsCurrency(Currency(92));
      // Twenty legs fit into a day, then the date moves on. Departures are 50 minutes apart and
      // each leg takes 40: leg 0 runs 0500 to 0540, leg 19 runs 2050 to 2130, and leg 20 starts at
      // 0500 the next day. An order of 50 legs spans three days.
      z.PoleRiadku("datum").SetAsDate(dDen.addDays(i / 20));
      const int nMin = 5 * 60 + (i % 20) * 50;
      z.PoleRiadku("cas_o").SetAsString(QStringLiteral("%1%2").arg(nMin / 60, 2, 10, QLatin1Char('0')).arg(nMin % 60, 2, 10, QLatin1Char('0')));
      z.PoleRiadku("cas_p").SetAsString(QStringLiteral("%1%2").arg((nMin + 40) / 60, 2, 10, QLatin1Char('0')).arg((nMin + 40) % 60, 2, 10, QLatin1Char('0')));
      // Reset here, after the fields are filled, so that the leg's figures cover FUpdate and
      // nothing before it.
      trips.Reset();
      if (!z.FUpdate(true))
        throw EKolmar(S("leg %1 not saved").arg(i + 1));
      u.aTrips.push_back(trips.Trips());
      u.aPrikazy.push_back(trips.Statements());
    }
    u.aTripsPrikazu.push_back(prikaz.Trips());
  }
  // The figures are appended to u but the time is overwritten, so each call needs a fresh
  // TUlozenie for the two to agree.
  u.nMs = Ms(t);
}

double Priemer(const std::vector<qint64>& a) { return double(std::accumulate(a.begin(), a.end(), qint64(0))) / double(a.size()); }

// Needs at least one order with one leg: the time is divided by nPrikazov and the worst values are
// read through max_element.
void Vypis(const char* sNazov, const TUlozenie& u, int nPrikazov, int nCiel) {
  std::printf("  %s: %.1f ms an order; a leg's save %.1f round trips (worst %lld), %.1f statements (worst %lld); "
              "%.1f round trips an order (goal: a leg's save at most %d)\n",
              sNazov, u.nMs / nPrikazov, Priemer(u.aTrips), *std::max_element(u.aTrips.begin(), u.aTrips.end()),
              Priemer(u.aPrikazy), *std::max_element(u.aPrikazy.begin(), u.aPrikazy.end()), Priemer(u.aTripsPrikazu),
              nCiel);
}

// nNoh legs of other orders of the vehicle in the year 2020, written set-based.
void Naplan(TSession& s, int nNoh) {
  s.owner.ExecScript(S("BEGIN"));
  // Every order gets 50 legs, so nNoh should be a multiple of 50: 20 000 legs make 400 orders, 500
  // 000 make 10 000.
  const int nPrikazov = nNoh / 50;
  s.owner.Exec(S("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                 "SELECT :z, 2020, 'X' || lpad(g::text, 7, '0'), '', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                 "RETURNING cislo_subjektu) INSERT INTO ksz.ces_cesty_hlavicka (cislo_subjektu, datum_zac, vozidlo, "
                 "ucet_text) SELECT cislo_subjektu, DATE '2020-01-01' + (cislo_subjektu % 360), :v, 'Staré' FROM r"),
               {{S("z"), s.nZlozka}, {S("n"), nPrikazov}, {S("v"), s.nVozidlo}});
  // The headers are found by the text 'Staré', not by the numbers just inserted. Headers left from
  // an earlier call would be given legs 1 to 50 again, so main deletes the orders before each
  // call.
  s.owner.Exec(S("INSERT INTO ksz.ces_cesty_polozka (cislo_subjektu, riadok, kod_cesty, datum, cas_o, cas_p, cestovne, "
                 "stravne, noclazne, strata_suma, vedl_vyd, spolu, upravene, km) SELECT h.cislo_subjektu, g, "
                 "CASE WHEN g % 2 = 1 THEN CAST(:tam AS integer) ELSE CAST(:spat AS integer) END, h.datum_zac, '0800', '0900', 8.43, 0, 0, 0, 0, 8.43, "
                 "8.43, 92 FROM ksz.ces_cesty_hlavicka h CROSS JOIN generate_series(1, 50) g WHERE h.ucet_text = 'Staré'"),
               {{S("tam"), s.nTam}, {S("spat"), s.nSpat}});
  // ANALYZE gives the planner the new table sizes; without it the measurements that follow could
  // run on plans chosen for nearly empty tables.
  s.owner.ExecScript(S("COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.ces_cesty_hlavicka; ANALYZE ksz.ces_cesty_polozka"));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nKratkych = argc > 1 ? std::atoi(argv[1]) : 200;
  const int nDlhych = argc > 2 ? std::atoi(argv[2]) : 20;
  try {
    TSession s;
    std::printf("travel orders saved leg by leg as the order form saves them\n");
    TUlozenie k, d;
    Uloz(s, nKratkych, 5, QDate(2025, 1, 2), k);
    Vypis("5 legs, empty table", k, nKratkych, 15);
    Uloz(s, nDlhych, 50, QDate(2025, 1, 2), d);
    Vypis("50 legs", d, nDlhych, 20);

    // Function 103: the 20 orders of March 2025 into ten months of 2027.
    s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), s.nZlozka}});
    // m only receives what Uloz collects; these orders are input for function 103 and their
    // figures are not printed.
    TUlozenie m;
    Uloz(s, 20, 5, QDate(2025, 3, 3), m);
    // Spreads the orders over 1 to 28 March, days that every target month has, February included.
    // The legs then take their header's date, so order and legs agree.
    s.owner.Exec(S("UPDATE ksz.ces_cesty_hlavicka SET datum_zac = DATE '2025-03-01' + (cislo_subjektu % 28)"));
    s.owner.Exec(S("UPDATE ksz.ces_cesty_polozka p SET datum = h.datum_zac FROM ksz.ces_cesty_hlavicka h "
                   "WHERE h.cislo_subjektu = p.cislo_subjektu"));
    TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    for (int nMesiac = 1; nMesiac <= 10; ++nMesiac) {
      SYS_Error->Reset();
      // Each month is a transaction of its own. Ten months of 20 orders give the 200 by which the
      // totals below are divided.
      if (!s.module.RunInTransaction(S("103"), [&] { TCES_PrikazPrehlad::Generuj(s.nVozidlo, 2025, 3, 2027, nMesiac); }))
        throw EKolmar(S("function 103 failed for month %1").arg(nMesiac));
    }
    std::printf("  function 103, 200 orders: %.1f ms an order, %.1f round trips an order (goal: at most 10)\n",
                Ms(t) / 200, double(trips.Trips()) / 200);

    // Function 117 over 20 000 legs against one UPDATE of the same values.
    s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), s.nZlozka}});
    Naplan(s, 20000);
    // Naplan dates its orders in 2020; this moves them to between 1 January and 26 December 2025,
    // so that all 20 000 legs fall into the range given to Prepocitaj.
    s.owner.Exec(S("UPDATE ksz.ces_cesty_hlavicka SET datum_zac = DATE '2025-01-01' + (cislo_subjektu % 360)"));
    s.owner.Exec(S("UPDATE ksz.ces_cesty_polozka p SET datum = h.datum_zac FROM ksz.ces_cesty_hlavicka h "
                   "WHERE h.cislo_subjektu = p.cislo_subjektu"));
    std::vector<double> aFunkcia, aUpdate;
    qint64 nPrikazy = 0;
    for (int i = 0; i < 3; ++i) {
      trips.Reset();
      t.restart();
      if (!s.module.RunInTransaction(S("117"), [&] {
            TCES_PrikazPrehlad::Prepocitaj(s.nVozidlo, QDate(2025, 1, 1), QDate(2025, 12, 31));
          }))
        throw EKolmar(S("function 117 failed"));
      aFunkcia.push_back(Ms(t));
      // Taken before the comparison UPDATE and overwritten in each round, so the count printed is
      // that of the last run, while the times are medians of three.
      nPrikazy = trips.Statements();
      t.restart();
      // Writes the value the legs already hold: 92 * 0.0916 = 8.4272, rounded to 8.43 as in
      // Naplan. The other three columns are set to themselves so that the statement writes them
      // too.
      s.owner.Exec(S("UPDATE ksz.ces_cesty_polozka p SET cestovne = round(p.km * 0.0916, 2), stravne = p.stravne, "
                     "spolu = p.spolu, upravene = p.upravene FROM ksz.ces_cesty_hlavicka h WHERE h.cislo_subjektu = "
                     "p.cislo_subjektu AND h.vozidlo = :v AND p.datum BETWEEN DATE '2025-01-01' AND DATE '2025-12-31'"),
                   {{S("v"), s.nVozidlo}});
      aUpdate.push_back(Ms(t));
    }
    std::printf("  function 117 over 20 000 legs: %lld statements, %.0f ms against one UPDATE %.0f ms (ratio %.2f; "
                "goal: at most 3)\n",
                nPrikazy, Median(aFunkcia), Median(aUpdate), Median(aFunkcia) / Median(aUpdate));

    // A leg saved beside 500 000 legs against an empty table.
    s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), s.nZlozka}});
    TUlozenie prazdna;
    // The base is measured anew, since k also carries the cost of the session's first saves. Both
    // runs use the same number of orders, legs and dates, so their total times can be divided
    // directly.
    Uloz(s, nKratkych, 5, QDate(2026, 1, 2), prazdna);
    s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), s.nZlozka}});
    Naplan(s, 500000);
    TUlozenie velka;
    Uloz(s, nKratkych, 5, QDate(2026, 1, 2), velka);
    Vypis("5 legs beside 500 000 legs", velka, nKratkych, 15);
    std::printf("  beside 500 000 legs against an empty table: %.2f (goal: at most 1.3)\n", velka.nMs / prazdna.nMs);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_cestovne_prikazy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  // Goals are printed, not enforced: a missed one still ends with 0, and 1 is returned for an
  // EKolmar.
  return 0;
}
