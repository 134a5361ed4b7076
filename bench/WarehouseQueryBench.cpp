// The warehouse's shared queries over a small warehouse (100 cards with 20 lines
// each) and a large one (50 000 cards of 2026 and as many of 2025, 2 000 000 card
// lines), and saves of the code lists by code through their records. Each
// query: the time per call over 2 000 calls on cards spread over the register, the
// round trips per call (goal 1) and whether the plan reads its tables through their
// indexes; the large warehouse against the small one (goal at most 1.3). Each save:
// the round trips per save (goal at most 10). Median of three runs (default).
//   bench_sklad_dotazy [runs]
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "support/SharedObjects.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"
#include "warehouse/SKL_SkladRoutines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// nVolani divides the totals of Beh. nRiadkovKarty feeds just the printed line count: sKarty has
// its 20 written out in generate_series(1, 20), so the two change together.
constexpr int nVolani = 2000, nRiadkovKarty = 20;

// The store, groups, kinds and rules the cards use, once.
const QString sZaklad = QStringLiteral(
    "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (3, 'S1', 'Sklad') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.utvary_hlavicka (cislo_subjektu, sklad) SELECT cislo_subjektu, 'A' FROM s;"
    "WITH u AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (17, 2026, '112001', 'Materiál') "
    "  RETURNING cislo_subjektu), "
    "g AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (701, '07', 'Skupina') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.skl_skupina_materialov (cislo_subjektu, ucet, prir_spot, prir_pred) "
    "SELECT g.cislo_subjektu, u.cislo_subjektu, 3.5, 12 FROM g, u;"
    "WITH d AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (705, '01', 'Nákup'), (705, '60', 'Spotreba') "
    "  RETURNING cislo_subjektu, refer) "
    "INSERT INTO ksz.skl_druhy_pohybov (cislo_subjektu, typ) "
    "SELECT cislo_subjektu, CASE refer WHEN '01' THEN '1' ELSE '6' END FROM d;"
    "WITH r AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) SELECT 703, refer, nazov FROM ksz.subjekty "
    "  WHERE zlozka = 705 RETURNING cislo_subjektu, refer) "
    "INSERT INTO ksz.skl_uctovanie_pohybov (cislo_subjektu, sk_dp, skp_mat, ucet) "
    "SELECT r.cislo_subjektu, d.cislo_subjektu, g.cislo_subjektu, g.ucet FROM r "
    "JOIN ksz.subjekty d ON d.zlozka = 705 AND d.refer = r.refer, ksz.skl_skupina_materialov g;");

// :n materials of the group with a card of 2026 and one of 2025 each and 20 lines on
// each card, the receipts' unit prices rising, the issues' at 0.
const QString sKarty = QStringLiteral(
    "CREATE TEMPORARY TABLE m ON COMMIT DROP AS "
    "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) SELECT 704, '07' || lpad(g::text, 10, '0'), 'Materiál' "
    "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu) SELECT cislo_subjektu FROM s;"
    "INSERT INTO ksz.skl_material (cislo_subjektu, skp_mat) SELECT m.cislo_subjektu, g.cislo_subjektu FROM m, "
    "  ksz.skl_skupina_materialov g;"
    "CREATE TEMPORARY TABLE k ON COMMIT DROP AS "
    "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 708, y, lpad(m.cislo_subjektu::text, 8, '0'), "
    "  m.cislo_subjektu::text FROM m, (VALUES (2025), (2026)) r (y) RETURNING cislo_subjektu, nazov) "
    "SELECT cislo_subjektu, CAST(nazov AS integer) AS material FROM s;"
    "INSERT INTO ksz.skl_karty_hlavicka (cislo_subjektu, sklad, material, mnozstvo, cena, jedn_cena, prirazka) "
    "SELECT k.cislo_subjektu, (SELECT cislo_subjektu FROM ksz.utvary_hlavicka WHERE sklad = 'A'), k.material, 10, 20, 2, 0 "
    "FROM k;"
    "INSERT INTO ksz.skl_karty_polozka (cislo_subjektu, riadok, datum, pohyb, prijem, vydaj, jedn_cena, zostatok, zmena_ceny) "
    "SELECT k.cislo_subjektu, r, DATE '2026-01-01' + r, CASE WHEN r % 2 = 0 THEN p.nakup ELSE p.vydaj END, 1, 0, "
    "  CASE WHEN r % 2 = 0 THEN r ELSE 0 END, r, r FROM k, generate_series(1, 20) r, "
    "  (SELECT max(cislo_subjektu) FILTER (WHERE typ = '1') AS nakup, max(cislo_subjektu) FILTER (WHERE typ = '6') AS vydaj "
    "   FROM ksz.skl_druhy_pohybov) p;"
    "ANALYZE ksz.subjekty; ANALYZE ksz.skl_material; ANALYZE ksz.skl_karty_hlavicka; ANALYZE ksz.skl_karty_polozka;");

// The base session comes up first, so owner is connected when this constructor runs its scripts.
// The ids are read once here, which keeps their look-ups out of the measured calls.
struct TSession : TBenchSession {
  TSession() {
    // A fixed day inside 2026 gives the same run on whatever day the bench is started, and lies in
    // the year of one of each material's two cards.
    SYS_Global->SetCurDate(QDate(2026, 6, 30));
    owner.ExecScript(sZaklad);
    nSklad = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.utvary_hlavicka WHERE sklad = 'A'")).toInt();
    nSkupina = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.skl_skupina_materialov")).toInt();
    // Type '6' is the kind with the code '60' from sZaklad, the one sKarty books on the odd lines
    // at price 0.
    nPohyb = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.skl_druhy_pohybov WHERE typ = '6'")).toInt();
  }
  // A warehouse of nPocet materials, each with its cards (those of the runs dropped).
  void Sklad(int nPocet) {
    // Cards go before materials because each card header holds its material's id. Clearing both
    // also frees the codes, which sKarty numbers from 1 again for the next size.
    owner.ExecScript(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 708; DELETE FROM ksz.subjekty WHERE zlozka = 704"));
    // The script's tables m and k are ON COMMIT DROP: the open transaction keeps them alive from
    // one statement to the next, and the COMMIT removes them so that the next size can create them
    // again.
    owner.Exec(QStringLiteral("BEGIN"));
    // The count goes in as text, so for 100 the script reads generate_series(1, 100). The replaced
    // text must match the one in sKarty to the letter, or the :n marker stays in the SQL.
    owner.ExecScript(QString(sKarty).replace(QStringLiteral("CAST(:n AS integer)"), QString::number(nPocet)));
    owner.Exec(QStringLiteral("COMMIT"));
    aMaterialy.clear();
    // The order by id gives each index of Material() the same position in every run over this
    // warehouse.
    const TSYS_Result r = owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.skl_material ORDER BY cislo_subjektu"));
    for (int i = 0; i < r.RowCount(); ++i)
      aMaterialy.push_back(int(r.AsInteger(i, 0)));
  }
  // The materials asked of, spread over the register.
  int Material(int i) const { return aMaterialy[size_t(i) * 7919 % aMaterialy.size()]; }
  int nSklad = 0, nSkupina = 0, nPohyb = 0;
  // Must not be empty, as Material() takes the remainder by its size. With 100 materials call 1
  // asks for index 19 and call 2 for 38. 7919 shares no factor with 100 or 50 000, so 2 000 calls
  // touch each small-warehouse material 20 times and 2 000 different ones in the large.
  std::vector<int> aMaterialy;
};

// sNazov is both the printed label and the key under which main keeps the small warehouse's time,
// so it has to be unique in the list. fVolanie gets the call's number to choose a material by.
struct TDotaz {
  const char* sNazov;
  std::function<void(TSession&, int)> fVolanie;
};

// Built on the first call and shared by both warehouse sizes. The calls drop their results; a
// failure is noticed through SYS_Error in Beh.
const std::vector<TDotaz>& Dotazy() {
  static const std::vector<TDotaz> a = {
      {"GetCisloKarty", [](TSession& s, int i) { GetCisloKarty(s.nSklad, s.Material(i)); }},
      {"GetCenaKarty", [](TSession& s, int i) { GetCenaKarty(s.nSklad, s.Material(i)); }},
      {"GetPoslednaPrijmovaCena", [](TSession& s, int i) { GetPoslednaPrijmovaCena(s.nSklad, s.Material(i)); }},
      {"KontrolaDatumuKarty",
       [](TSession& s, int i) {
         QDate d;
         QString sDoklad;
         KontrolaDatumuKarty(s.nSklad, s.Material(i), QDate(2026, 1, 10), d, sDoklad);
       }},
      {"GetUctyPohybu",
       [](TSession& s, int i) {
         // sZaklad wrote a posting rule for each movement kind with the one material group, so
         // this pair of material and kind has its row.
         int nMD = 0, nDAL = 0;
         GetUctyPohybu(s.Material(i), s.nPohyb, nMD, nDAL);
       }},
      {"GetPrirazkaDokladu",
       [](TSession& s, int i) {
         Currency a, b;
         GetPrirazkaDokladu(s.nPohyb, s.Material(i), s.nSklad, a, b);
       }},
      {"JeVydajovyDruhPohybu", [](TSession& s, int) { JeVydajovyDruhPohybu(s.nPohyb); }},
      {"GetSkladVarN", [](TSession&, int) { GetSkladVarN(QStringLiteral("MAX_ROZDIEL")); }},
  };
  return a;
}

// Averages per call of one run, not totals.
struct TBeh {
  double nMs = 0, nTripy = 0;
};

TBeh Beh(TSession& s, const TDotaz& d) {
  // Counts on the application's connection, the one measured; what owner sends for the set-up and
  // the plans goes elsewhere.
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < nVolani; ++i)
    d.fVolanie(s, i);
  // Looked at once after the loop, since the calls' results are dropped. The throw ends the bench
  // before a figure of the failed run is printed.
  if (SYS_Error->Failed())
    throw EKolmar(QStringLiteral("%1 failed").arg(QLatin1String(d.sNazov)));
  // The conversion to double keeps the fraction: 2 500 trips over 2 000 calls give 1.25, where
  // whole numbers would give 1.
  return {Ms(t) / nVolani, double(trips.Trips()) / nVolani};
}

// The plans of the card's and the last receipt's statements, as the large warehouse
// runs them: every table read through an index.
void Plany(TSession& s) {
  // The year picks one of the material's two cards. The plans are those of the SQL written out
  // here, not captured from the routines, so a change of a statement there has to be repeated
  // here.
  const QString sKarta =
      QStringLiteral("(SELECT k.cislo_subjektu FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty s ON s.cislo_subjektu = "
                     "k.cislo_subjektu WHERE k.sklad = %1 AND k.material = %2 AND s.rok = 2026 ORDER BY k.cislo_subjektu "
                     "LIMIT 1)")
          .arg(s.nSklad)
          .arg(s.Material(1));
  const std::pair<const char*, QString> aPlany[] = {
      {"card by store, material and year", QStringLiteral("SELECT coalesce(cena, 0) FROM ksz.skl_karty_hlavicka "
                                                          "WHERE cislo_subjektu = ") + sKarta},
      {"last receipt by card and line number",
       QStringLiteral("SELECT p.jedn_cena FROM ksz.skl_karty_polozka p JOIN ksz.skl_druhy_pohybov d ON d.cislo_subjektu = "
                      "p.pohyb WHERE p.cislo_subjektu = ") +
           sKarta + QStringLiteral(" AND d.typ IN ('1', '2', '3', '4') AND p.jedn_cena > 0 ORDER BY p.riadok DESC LIMIT 1")},
  };
  for (const auto& [sNazov, sSql] : aPlany) {
    // Plain EXPLAIN plans the statement without running it and returns one row per line of the
    // plan.
    const TSYS_Result r = s.owner.Exec(QStringLiteral("EXPLAIN ") + sSql);
    QStringList aRiadky;
    for (int i = 0; i < r.RowCount(); ++i)
      aRiadky << r.AsString(i, 0);
    const QString sPlan = aRiadky.join(QLatin1Char('\n'));
    // The prefix skl_karty covers both card headers and card lines. A scan of skl_druhy_pohybov is
    // not counted: it holds two rows here, and the planner may well read so small a table whole.
    const bool bSeq = sPlan.contains(QStringLiteral("Seq Scan on skl_karty")) ||
                      sPlan.contains(QStringLiteral("Seq Scan on subjekty"));
    std::printf("  plan of the %s: %s\n", sNazov, bSeq ? "a sequential scan (goal: indexes only)" : "indexes only");
    if (bSeq)
      std::printf("%s\n", qPrintable(sPlan));
  }
}

// Code-list saves by code through the class's record: the round trips of each save.
void Ulozenia(TSession& s) {
  struct TUlozenie {
    const char* sNazov;
    int nTrieda;
    std::function<void(TSYS_Zaznam&, int)> fPolia;
  };
  // Each save needs a code not yet taken in its class, so fPolia derives it from i.
  const TUlozenie aUlozenia[] = {
      {"material", 704,
       [&s](TSYS_Zaznam& z, int i) {
         // Padded to five digits: i = 7 gives '900007', apart from the generated materials, whose
         // codes begin with '07'.
         z.Pole("refer").SetAsString(QStringLiteral("9%1").arg(i, 5, 10, QLatin1Char('0')));
         z.Pole("nazov").SetAsString(QStringLiteral("Skrutka"));
         z.Pole("skp_mat").SetAsInteger(s.nSkupina);
       }},
      {"movement kind", 705,
       [](TSYS_Zaznam& z, int i) {
         // Codes 11 to 40 for the 30 saves, between the '01' and '60' of sZaklad; 50 saves would
         // run into '60'.
         z.Pole("refer").SetAsString(QString::number(10 + i));
         z.Pole("nazov").SetAsString(QStringLiteral("Príjem"));
         z.Pole("typ").SetAsString(QStringLiteral("3"));
       }},
      {"unit", 702,
       [](TSYS_Zaznam& z, int i) {
         z.Pole("refer").SetAsString(QString::number(100 + i));
         z.Pole("nazov").SetAsString(QStringLiteral("ks"));
         z.Pole("plny_nazov").SetAsString(QStringLiteral("kusy"));
       }},
  };
  for (const TUlozenie& u : aUlozenia) {
    // One record object serves all saves of the class; FReset at the start of each pass readies it
    // for the next one.
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(u.nTrieda);
    TBenchTrips trips(s.module.SQLConnect);
    qint64 nTripy = 0;
    constexpr int nUlozeni = 30;
    for (int i = 1; i <= nUlozeni; ++i) {
      TBenchStopaRiadku stopa(s.module.SQLConnect, i);
      if (!p->FReset(u.nTrieda))
        throw EKolmar(QStringLiteral("reset failed"));
      u.fPolia(*p, i);
      // Taken after the reset and the filling of the fields, so that whatever those send is left
      // out and the difference below is that of FUpdate alone.
      const qint64 nPred = trips.Trips();
      if (!p->FUpdate(true))
        throw EKolmar(QStringLiteral("save of a %1 failed at %2").arg(QLatin1String(u.sNazov)).arg(i));
      nTripy += trips.Trips() - nPred;
    }
    std::printf("  a %s saved: %.2f round trips (goal at most 10)\n", u.sNazov, double(nTripy) / nUlozeni);
  }
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const TSharedObjects shared;
  // atoi gives 0 for text that is no number, and max lifts that, 0 and negative counts to one run.
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    TSession s;
    std::printf("The warehouse's shared queries, %d calls each, median of %d runs\n", nVolani, nBehov);
    std::map<std::string, double> mMale;
    // The small warehouse has to come first: its pass fills mMale, and the second divides by it.
    for (const int nPocet : {100, 50000}) {
      s.Sklad(nPocet);
      std::printf(" %d cards of 2026 (and as many of 2025), %d card lines:\n", nPocet, 2 * nPocet * nRiadkovKarty);
      for (const TDotaz& d : Dotazy()) {
        const std::vector<TBeh> aBehy = Behy(nBehov, [&] { return Beh(s, d); });
        // The medians of time and of trips are taken separately and may come from different runs.
        const double nMs = Median(aBehy, &TBeh::nMs);
        std::printf("  %-24s %.4f ms per call, %.2f round trips per call (goal 1)", d.sNazov, nMs,
                    Median(aBehy, &TBeh::nTripy));
        // The name is missing on the first pass, so its time is stored; on the second 0.060 ms
        // against 0.050 ms prints 1.20.
        if (mMale.count(d.sNazov))
          std::printf(", against the small warehouse %.2f (goal at most 1.3)", nMs / mMale[d.sNazov]);
        else
          mMale[d.sNazov] = nMs;
        std::printf("\n");
      }
      // Left out for the small warehouse, where a sequential scan of a few hundred rows can be the
      // cheaper plan and would say nothing about the indexes.
      if (nPocet > 100)
        Plany(s);
    }
    // Last, because the saved materials, kinds and units stay in the database and would otherwise
    // be there during the timed queries.
    Ulozenia(s);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_sklad_dotazy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  // A missed goal shows in the printed text alone; the exit code is 1 just for an error thrown.
  return 0;
}
