// The yearly tax depreciation (function 64) computed and cancelled over 20 000 and
// over 200 cards (by default): round trips and statements per card, which must not
// grow with the number of cards, and the run's time against one set-based UPDATE and
// INSERT of the same columns and rows. Then a new card saved through its record with
// five rows of earlier years: its round trips.
//   bench_danove_odpisy [cards of the large run] [cards of the small run]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "MajetokBenchSession.h"
#include "assets/depreciation/MAJ_DanoveOdpisy.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// One session on one connection carries the whole bench. Beh fills the table with cards, computes
// and cancels their tax depreciation through the program, then times plain SQL writes over the
// same cards; main calls it for the small set first and the large one second, so the per-card
// figures can be compared. NovaKarta comes last because it replaces the cards with a single one
// and changes the flags of 2025. Errors leave as EKolmar and end the program with code 1.
QString S(const char* s) { return QString::fromUtf8(s); }

// December 2025 with its accounting depreciation computed, the asset year 2024 closed.
struct TSession : TMajetokBenchSession {
  TSession() { Stav("12", "A"); }
  // nKariet straight-line cards of 12 000.00 in group 2 included from 2018 to 2025.
  void Karty(int nKariet) {
    // Numbering restarts at K000001 in each call, so the subjects of the run before, cards (508)
    // and 507 alike, go first.
    owner.ExecScript(S("DELETE FROM ksz.subjekty WHERE zlozka IN (507, 508)"));
    // The number k is read back from refer, because RETURNING gives only columns of the inserted
    // row. Card K000010 gets the year 2018 + 10 % 8 = 2020, the month 1 + 10 % 12 = 11 and d_rok
    // 2025 - 2020 + 1 = 6. lpad cuts longer numbers to six characters, so nKariet has to stay
    // below 1 000 000.
    owner.Exec(S("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 508, 2018 + k % 8, "
                 "'K' || lpad(k::text, 6, '0'), 'Karta ' || k FROM generate_series(1, :n) k "
                 "RETURNING cislo_subjektu, substr(refer, 2)::int AS k) "
                 "INSERT INTO ksz.maj_karty (cislo_subjektu, d_sposob, d_rok, zv_cena, d_uplatnit, d_vst_cena, d_opravky, "
                 "  d_opravky_stary, d_odpis, d_odpis_stary, d_skupina, datum_zar, u_sadzba, d_zivotnost, "
                 "  d_neupl_odp_1rok, d_neupl_odp_pouzity, kusy, stroj) "
                 "SELECT s.cislo_subjektu, 'R', 2025 - (2018 + s.k % 8) + 1, 'N', 'A', 12000, 0, 0, 0, 0, "
                 "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND trim(refer) = '2'), "
                 "  make_date(2018 + s.k % 8, 1 + s.k % 12, 1), 0, 6, 0, 'N', 1, -1 FROM s"),
               {{S("n"), nKariet}});
    // Fresh statistics after the bulk change, so that the planner does not work with the row
    // counts of the previous run.
    owner.ExecScript(S("ANALYZE ksz.subjekty; ANALYZE ksz.maj_karty; ANALYZE ksz.maj_odpisy"));
  }
};

TBenchBeh Spusti(TSession& s, bool bVypocet) {
  return ZmerajBeh(s.module.SQLConnect, [bVypocet] { SpracujDanoveOdpisy(bVypocet); });
}

// The same writes as one statement each, rolled back: what a set-based run would cost.
double Mnozinovo(TSession& s) {
  // The module's connection is the one Spusti measures, so both times include the same link to the
  // server.
  TSYS_Connection& c = s.module.SQLConnect;
  QElapsedTimer t;
  t.start();
  c.Exec(S("BEGIN"));
  // No WHERE here or in the UPDATE: the rows match the run's only while the table holds just the
  // cards of Karty.
  c.Exec(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 507, 2025, 'X' || cislo_subjektu, '' "
           "FROM ksz.maj_karty"));
  // For a card of 12 000.00 the sixth is 2 000.00, written to both d_odpis and d_odpis_stary and
  // added to both running sums.
  c.Exec(S("UPDATE ksz.maj_karty SET d_odpis = round(d_vst_cena / 6, 2), d_opravky = d_opravky + round(d_vst_cena / 6, 2), "
           "d_odpis_stary = round(d_vst_cena / 6, 2), d_opravky_stary = d_opravky_stary + round(d_vst_cena / 6, 2)"));
  // Leaves the cards as they were; the time returned includes the rollback but no commit.
  c.Exec(S("ROLLBACK"));
  return Ms(t);
}

void Beh(TSession& s, int nKariet) {
  s.Karty(nKariet);
  // Computing comes before cancelling, which needs computed depreciation to take back.
  const TBenchBeh vypocet = Spusti(s, true);
  const TBenchBeh storno = Spusti(s, false);
  const double nMnozinovo = Mnozinovo(s);
  std::printf("function 64 over %d cards\n", nKariet);
  std::printf("  compute: %8.0f ms, %5.1f trips and %5.1f statements a card (goal: at most 10 trips)\n", vypocet.nMs,
              double(vypocet.nTrips) / nKariet, double(vypocet.nStatements) / nKariet);
  std::printf("  cancel:  %8.0f ms, %5.1f trips and %5.1f statements a card\n", storno.nMs,
              double(storno.nTrips) / nKariet, double(storno.nStatements) / nKariet);
  // The lower bound of 0.001 ms keeps the ratio from dividing by zero.
  std::printf("  set-based writes of the same rows: %.0f ms; the run against them: %.1f\n", nMnozinovo,
              vypocet.nMs / std::max(nMnozinovo, 0.001));
}

// A new card of 2023 saved with its five earlier rows handed in.
void NovaKarta(TSession& s) {
  s.Karty(1);
  s.owner.ExecScript(S("UPDATE ksz.lokal_param SET danovy_odpis = 'N', uctovny_odpis = 'N' WHERE rok = 2025"));
  // The key generated in ksz.subjekty is passed on to the detail row and returned, so one
  // statement makes both halves of the record; nPohyb below is made the same way.
  const int nOdbor = int(s.owner
                             .Value(S("WITH o AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (503, '01', 'V') "
                                      "RETURNING cislo_subjektu) INSERT INTO ksz.maj_odbory (cislo_subjektu, prepojenie) "
                                      "SELECT cislo_subjektu, 'X' FROM o RETURNING cislo_subjektu"))
                             .toInt());
  const int nPohyb = int(s.owner
                             .Value(S("WITH p AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (504, '01', 'P') "
                                      "RETURNING cislo_subjektu) INSERT INTO ksz.maj_pohyby (cislo_subjektu, typ, uctovny) "
                                      "SELECT cislo_subjektu, '01', 'N' FROM p RETURNING cislo_subjektu"))
                             .toInt());
  const int nJednotka = int(s.owner.Value(S("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (3, 'U', 'U') "
                                            "RETURNING cislo_subjektu")).toInt());
  const int nOkruh = int(s.owner.Value(S("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (4, 'O', 'O') "
                                         "RETURNING cislo_subjektu")).toInt());
  TSYS_DataSet riadky(nullptr, S("riadky"));
  riadky.AddField(S("ROK_VYPOCTU"), TFieldType::Integer);
  // mid(1, 7) skips the name at index 0 and takes the next seven as amounts; ODPIS, filled below,
  // has to be among them.
  for (const QString& s : TMAJ_OdpisyZaznam::aPoliaRoka.mid(1, 7))
    riadky.AddField(s, TFieldType::Currency);
  riadky.AddField(S("U_POZN"), TFieldType::String, 50);
  riadky.CreateDataSet();
  // Five rows, 2020 to 2024, of 1 000 each; 2025 is left out as the year still open.
  for (int nRok = 2020; nRok < 2025; ++nRok) {
    riadky.Append();
    riadky.FieldByName("ROK_VYPOCTU").SetAsInteger(nRok);
    riadky.FieldByName("ODPIS").SetAsCurrency(Currency(1000));
    riadky.Post();
  }
  TMAJ_KartyZaznam k;
  k.Vytvor();
  if (!k.FReset(TMAJ_KartyZaznam::nZlozka))
    throw EKolmar(S("FReset"));
  k.Pole("nazov").SetAsString(S("Lis"));
  k.Pole("refer").SetAsString(S("N000001"));
  // The first pair is spelled out because the element type is deduced from it; the bare braces
  // after it could not give one.
  for (const auto& [sPole, n] : {std::pair{"odbor", nOdbor}, {"poh_zar", nPohyb}, {"utvar", nJednotka}, {"okruh", nOkruh}})
    SetOdkaz(k.Hlavicka, S(sPole), n);
  k.Pole("datum_zar").SetAsDate(QDate(2020, 3, 1));
  k.Pole("d_sposob").SetAsString(S("N"));
  k.Pole("u_sposob").SetAsString(S("X"));
  // Included in 2020, the card is in its sixth year in 2025, which agrees with the five earlier
  // rows.
  k.Pole("d_rok").SetAsInteger(6);
  k.Pole("u_rok").SetAsInteger(6);
  // The record gets only a pointer, so riadky must outlive the save; declared before k, it is also
  // destroyed after it.
  k.pPredchadzajuce = &riadky;
  // Counting starts here so that the lookups, the reset and the field entry above stay out of the
  // figures.
  const TBenchTrips trips(s.module.SQLConnect);
  if (!k.FUpdate(true))
    throw EKolmar(S("the card was not saved"));
  std::printf("a new card saved with 5 rows of earlier years: %lld trips, %lld statements (goal: at most 15 trips)\n",
              trips.Trips(), trips.Statements());
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  // atoi gives 0 for text that is no number, and the per-card figures divide by this count, so
  // both arguments must be positive.
  const int nVela = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int nMalo = argc > 2 ? std::atoi(argv[2]) : 200;
  try {
    TSession s;
    Beh(s, nMalo);
    Beh(s, nVela);
    NovaKarta(s);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_danove_odpisy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
