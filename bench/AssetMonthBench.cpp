// The asset year's processing over 20 000 and over 200 cards (by default): the
// monthly processing (function 62) of November, its depreciation and its closing; the
// cancel of that closing (function 140); then December's depreciation and its
// recalculation (function 63). Round trips and statements per card of each step,
// which must not grow with the number of cards, and the closing's time against the
// same archive copies written by one INSERT ... SELECT.
//   bench_mesacne_spracovanie [cards of the large run] [cards of the small run]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "MajetokBenchSession.h"
#include "assets/period/MAJ_KoniecRoka.h"
#include "assets/period/MAJ_MesacneSpracovanie.h"
#include "assets/period/MAJ_ZrusenieSpracovania.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// November 2025 open with nothing computed, the asset year 2024 closed; department
// 01 whose automatic depreciation (kind "10") posts 551/082, and the kind "12" of
// the later depreciation.
struct TSession : TMajetokBenchSession {
  TSession() {
    Stav("11", "N");
    nOdbor = Odbor01();
    const int nMd = TestUcet(owner, S("551100"), 2020), nDal = TestUcet(owner, S("082100"), 2020);
    const int nOdpis = Pohyb("10", "05");
    Pohyb("12", "07");
    owner.Exec(S("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (505, 2025, 'R', 'R') "
                 "RETURNING cislo_subjektu) INSERT INTO ksz.maj_uctovanie_pohybov (cislo_subjektu, maj_pohyb, maj_odbor, "
                 "pol1_md, pol1_dal) SELECT cislo_subjektu, :p, :o, :md, :dal FROM s"),
               {{S("p"), nOdpis}, {S("o"), nOdbor}, {S("md"), nMd}, {S("dal"), nDal}});
  }
  int Pohyb(const char* sTyp, const char* sPolozka) {
    return owner
        .Value(S("WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (504, 2025, :t, :t) "
                 "RETURNING cislo_subjektu) INSERT INTO ksz.maj_pohyby (cislo_subjektu, typ, uctovny, polozka1) "
                 "SELECT cislo_subjektu, :t, 'A', :pol FROM p RETURNING cislo_subjektu"),
               {{S("t"), S(sTyp)}, {S("pol"), S(sPolozka)}})
        .toInt();
  }
  // nKariet cards of 10 000.00 at 16.7 % registered from 2018 to 2025, depreciated by
  // 139.20 in each month of 2025 before November.
  void Karty(int nKariet) {
    owner.ExecScript(S("DELETE FROM ksz.subjekty WHERE zlozka IN (506, 507, 508, 509)"));
    Stav("11", "N");
    owner.Exec(S("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 508, 2018 + k % 8, "
                 "'K' || lpad(k::text, 6, '0'), 'Karta ' || k FROM generate_series(1, :n) k RETURNING cislo_subjektu) "
                 "INSERT INTO ksz.maj_karty (cislo_subjektu, odbor, d_uplatnit, d_vst_cena, datum_zar, u_sposob, "
                 "  u_sadzba, u_vst_cena, u_opravky, u_od11, u_zost_cena, u_mesacny, kusy, stroj, zv_cena, "
                 "  d_neupl_odp_pouzity, vyrcislo, doklad_zar, doklad_vyr, cislo_stroja, poznamky) "
                 "SELECT s.cislo_subjektu, :o, 'N', 10000, DATE '2018-01-01', 'S', 16.7, 10000, 1392, 1392, 8608, 0, 1, "
                 "  0, 'N', 'N', '', '', '', '', '' FROM s"),
               {{S("n"), nKariet}, {S("o"), nOdbor}});
    owner.ExecScript(S("ANALYZE ksz.subjekty; ANALYZE ksz.maj_karty; ANALYZE ksz.maj_archiv; "
                       "ANALYZE ksz.maj_uctovne_doklady"));
  }
  int nOdbor = 0;
};

TBenchBeh Spusti(TSession& s, const std::function<void()>& fBeh) { return ZmerajBeh(s.module.SQLConnect, fBeh); }

// The archive copies of the closing as one statement each, rolled back: what a
// set-based closing's archive would cost.
double Mnozinovo(TSession& s) {
  TSYS_Connection& c = s.module.SQLConnect;
  QElapsedTimer t;
  t.start();
  c.Exec(S("BEGIN"));
  c.Exec(S("CREATE TEMP TABLE kopie ON COMMIT DROP AS SELECT k.*, nextval('ksz.subjekty_cislo_subjektu_seq') AS a "
           "FROM ksz.maj_karty k"));
  c.Exec(S("INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov) SELECT k.a, 509, 2025, s.refer, s.nazov "
           "FROM kopie k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu"));
  c.Exec(S("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, vyrcislo, odbor, poh_zar, "
           "datum_zar, kusy, u_sposob, u_sadzba, u_mesacny, u_od11, u_vst_cena, u_opravky, u_zost_cena) "
           "SELECT a, cislo_subjektu, 2025, 11, vyrcislo, odbor, poh_zar, datum_zar, kusy, u_sposob, u_sadzba, "
           "u_mesacny, u_od11, u_vst_cena, u_opravky, u_zost_cena FROM kopie"));
  c.Exec(S("ROLLBACK"));
  return Ms(t);
}

void Riadok(const char* sKrok, const TBenchBeh& b, int nKariet) {
  std::printf("  %-34s %8.0f ms, %5.1f trips and %5.1f statements a card (goal: at most 10 trips)\n", sKrok, b.nMs,
              double(b.nTrips) / nKariet, double(b.nStatements) / nKariet);
}

// The cancel's round trips per card of its three phases that work card by card, told
// apart by the statement each begins with: the cards put back from the archive, the
// archive deleted (from the closed month's switch on), the records reversed.
void FazyZrusenia(TSession& s, int nKariet) {
  QStringList aRiadky;
  {
    const TBenchStopa stopa(s.module.SQLConnect, aRiadky);
    Spusti(s, [] { ZrusMesacneSpracovanie(12); });
  }
  const char* const aZaciatky[] = {"SELECT a.cislo_subjektu, a.karta FROM ksz.maj_archiv", "UPDATE ksz.lokal_param SET uctovny_odpis",
                                   "SELECT u.cislo_subjektu, u.hodnota"};
  const char* const aNazvy[] = {"cards put back", "archive deleted", "records reversed"};
  qint64 aTrip[4] = {-1, -1, -1, -1};
  for (const QString& sRiadok : aRiadky) {
    const qint64 nTrip = sRiadok.simplified().section(QLatin1Char(' '), 0, 0).toLongLong();
    aTrip[3] = nTrip;
    for (int i = 0; i < 3; ++i)
      if (aTrip[i] < 0 && sRiadok.contains(QLatin1String(aZaciatky[i])) && (i == 0 || aTrip[i - 1] >= 0))
        aTrip[i] = nTrip;
  }
  if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA"))
    for (const QString& sRiadok : aRiadky)
      std::printf("%s\n", qPrintable(sRiadok));
  std::printf("  140 by phase, trips a card:");
  for (int i = 0; i < 3; ++i)
    std::printf(" %s %.1f%s", aNazvy[i], double(aTrip[i + 1] - aTrip[i]) / nKariet, i < 2 ? "," : "\n");
}

void Beh(TSession& s, int nKariet) {
  s.Karty(nKariet);
  std::printf("the asset year's processing over %d cards\n", nKariet);
  Riadok("62 November's depreciation:", Spusti(s, [] { SpracujMesiac({S("11"), true, false, false}); }), nKariet);
  const double nMnozinovo = Mnozinovo(s);
  const TBenchBeh uzavierka = Spusti(s, [] { SpracujMesiac({S("11"), false, false, true}); });
  Riadok("62 November's closing:", uzavierka, nKariet);
  std::printf("  the archive's copies by one INSERT ... SELECT: %.0f ms; the closing against it: %.1f\n", nMnozinovo,
              uzavierka.nMs / std::max(nMnozinovo, 0.001));
  Riadok("140 cancel of November's closing:", Spusti(s, [] { ZrusMesacneSpracovanie(12); }), nKariet);
  Spusti(s, [] { SpracujMesiac({S("11"), true, false, true}); });
  FazyZrusenia(s, nKariet);
  Spusti(s, [] { SpracujMesiac({S("11"), true, false, true}); });
  Riadok("62 December's depreciation:", Spusti(s, [] { SpracujMesiac({S("12"), true, false, false}); }), nKariet);
  Riadok("63 December's recalculation:", Spusti(s, [] { PrepocitajUctovneOdpisy(); }), nKariet);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nVela = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int nMalo = argc > 2 ? std::atoi(argv[2]) : 200;
  try {
    TSession s;
    Beh(s, nMalo);
    Beh(s, nVela);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_mesacne_spracovanie: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
