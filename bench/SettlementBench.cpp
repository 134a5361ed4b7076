// Function 58, the yearly settlement of exchange-rate differences, over 2 000 and
// 20 000 unpaid dollar invoices (half receivables, half payables, every one changing
// its value at the closing rate), run headless as its handler runs: the round trips
// and statements the working session's connection counts per settled invoice (goal:
// at most 10 trips, the same at both sizes), the time per invoice and its ratio
// between the sizes (goal: at most 1.3), and the time of set-based SQL writing the
// same documents, lines, payment records and invoice updates beside it (no goal).
// Then the two documents of the large run, 10 000 lines each, posted by their
// overviews, the payment document first (goals: at most 10 round trips, at most 25
// statements a line).
//   bench_vysporiadanie [invoices of the large run]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "BenchTrips.h"
#include "money/settlements/UCT_MimoZaznam.h"
#include "money/settlements/UCT_VysporiadanieKurzov.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

const QDate dUzavierka(2026, 12, 31);
const QString sHlavicka = QStringLiteral("ksz.mimoriadne_doklady_hlavicka");

struct TSession : TBenchSession {
  int nPartner = 0, nUSD = 0;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006')"));
    const int nZisky = TestUcet(owner, QStringLiteral("663001"), 2020);
    const int nStraty = TestUcet(owner, QStringLiteral("563001"), 2020);
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_dod, ucet_kurz_zisky, ucet_kurz_straty) "
                              "VALUES (2026, :o, :d, :z, :s) ON CONFLICT (rok) DO UPDATE SET ucet_odb = excluded.ucet_odb, "
                              "ucet_dod = excluded.ucet_dod, ucet_kurz_zisky = excluded.ucet_kurz_zisky, "
                              "ucet_kurz_straty = excluded.ucet_kurz_straty"),
               {{QStringLiteral("o"), TestUcet(owner, QStringLiteral("311001"), 2020)},
                {QStringLiteral("d"), TestUcet(owner, QStringLiteral("321001"), 2020)},
                {QStringLiteral("z"), nZisky},
                {QStringLiteral("s"), nStraty}});
    // The invoices' accounts keep partner and symbol: every line its own journal line.
    owner.ExecScript(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_parznak = 'A' WHERE "
                                    "cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.subjekty WHERE refer IN "
                                    "('311001', '321001'))"));
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, dni_splatnosti) "
                              "VALUES (:p, 'Partner', '12345678', '2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
    nUSD = Zaznam(15, QStringLiteral("USD"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.cudzie_meny (cislo_subjektu, mnozstvo) VALUES (:m, 1)"),
               {{QStringLiteral("m"), nUSD}});
    owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                              "VALUES (16, 2026, 'K1', 'K1', 0, 0) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) "
                              "SELECT cislo_subjektu, :m, DATE '2026-12-31', 1.0420 FROM r"),
               {{QStringLiteral("m"), nUSD}});
  }

  // nPocet unpaid dollar invoices of the partner, half receivables (folder 30) and
  // half payables (folder 31), booked at rates that all differ from the closing one.
  void Faktury(int nPocet) {
    owner.ExecScript(QStringLiteral("BEGIN"));
    for (const auto& [nZlozka, sTabulka] : {std::pair{30, "ksz.pohladavky_hlavicka"}, std::pair{31, "ksz.zavazky_hlavicka"}})
      owner.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                "  SELECT CAST(:z AS integer), 2026, 'F' || CAST(:z AS integer) || lpad(g::text, 6, '0'), 'Faktúra', 0, 0 "
                                "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                                "INSERT INTO %1 (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, d_evidencie, "
                                "  d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, "
                                "  neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, mena, datum_kurzu) "
                                "SELECT cislo_subjektu, :p, substr(refer, 2), DATE '2026-06-01', DATE '2026-06-01', "
                                "  DATE '2026-06-01', DATE '2026-06-15', 'R', 0, 0, 0, 0, 0, 0, 90 + cislo_subjektu % 7, "
                                "  100, 1.1, 1, 'F', :m, DATE '2026-06-01' FROM s")
                     .arg(QLatin1String(sTabulka)),
                 {{QStringLiteral("z"), nZlozka},
                  {QStringLiteral("n"), nPocet / 2},
                  {QStringLiteral("p"), nPartner},
                  {QStringLiteral("m"), nUSD}});
    owner.ExecScript(QStringLiteral("COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka; "
                                    "ANALYZE ksz.zavazky_hlavicka"));
  }
};

// The rows the run wrote written again by set-based SQL, rolled back: its time. The
// documents and their lines, the payment records with their register rows and the
// invoices' unpaid sums mirror what the run left.
double Mnozinovo(TSession& s) {
  QElapsedTimer t;
  t.start();
  s.owner.ExecScript(QStringLiteral("BEGIN"));
  s.owner.Exec(QStringLiteral(
      "WITH h AS (SELECT h.*, j.zlozka FROM ksz.mimoriadne_doklady_hlavicka h JOIN ksz.subjekty j "
      "  ON j.cislo_subjektu = h.cislo_subjektu), "
      "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT h.zlozka, 2026, 'M' || h.cislo_subjektu, h.cislo_subjektu::text, 0, 0 FROM h RETURNING cislo_subjektu, nazov) "
      "INSERT INTO ksz.mimoriadne_doklady_hlavicka (cislo_subjektu, stav, datum, suma, typ) "
      "SELECT s.cislo_subjektu, h.stav, h.datum, h.suma, h.typ FROM s JOIN h ON h.cislo_subjektu = s.nazov::integer"));
  s.owner.Exec(QStringLiteral(
      "INSERT INTO ksz.mimoriadne_doklady_polozka (cislo_subjektu, riadok, parznak, partner, suma_r, parovy) "
      "SELECT n.cislo_subjektu, p.riadok, p.parznak, p.partner, p.suma_r, p.parovy FROM ksz.mimoriadne_doklady_polozka p "
      "JOIN ksz.subjekty n ON n.nazov = p.cislo_subjektu::text AND n.refer = 'M' || p.cislo_subjektu"));
  s.owner.Exec(QStringLiteral(
      "WITH r AS (SELECT * FROM ksz.uhrady), "
      "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT 32, 2026, 'U' || r.cislo_subjektu, r.cislo_subjektu::text, 0, 0 FROM r RETURNING cislo_subjektu, nazov) "
      "INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, suma_cm, kurz_roz, mena, "
      "  parovy, typ, datum_uhrady) "
      "SELECT s.cislo_subjektu, -r.prv_doklad, r.prv_riadok, r.partner, r.parznak, r.suma, r.suma_cm, r.kurz_roz, r.mena, "
      "  r.parovy, r.typ, r.datum_uhrady FROM s JOIN r ON r.cislo_subjektu = s.nazov::integer"));
  for (const char* sTabulka : {"ksz.pohladavky_hlavicka", "ksz.zavazky_hlavicka"})
    s.owner.Exec(QStringLiteral("UPDATE %1 h SET neuhr_suma = h.neuhr_suma - u.suma FROM ksz.uhrady u "
                                "WHERE u.parovy = h.cislo_subjektu AND u.prv_doklad > 0")
                     .arg(QLatin1String(sTabulka)));
  s.owner.ExecScript(QStringLiteral("ROLLBACK"));
  return Ms(t);
}

struct TBeh {
  double nMs = 0, nMnozinovo = 0;
  qint64 nTrips = 0, nPrikazy = 0, nBezStrazi = 0;
  int nFaktur = 0;
  double MsNaFakturu() const { return nMs / nFaktur; }
};

// Function 58 over nFaktur invoices in a client of its own; with fPotom, what to do
// with the session afterwards (the posting).
TBeh Funkcia(int nFaktur, const std::function<void(TSession&)>& fPotom = {}) {
  TSession s;
  s.Faktury(nFaktur);
  TBeh b;
  b.nFaktur = nFaktur;
  TBenchTrips trips(s.module.SQLConnect);
  SYS_Error->Reset();
  QElapsedTimer t;
  t.start();
  VysporiadajKurzoveRozdiely(dUzavierka, false);
  b.nMs = Ms(t);
  b.nTrips = trips.Trips();
  b.nPrikazy = trips.Statements();
  b.nBezStrazi = trips.WithoutSavepoints();
  if (SYS_Error->Failed())
    throw EKolmar(QStringLiteral("function 58 failed over %1 invoices").arg(nFaktur));
  const qint64 nRiadkov =
      s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.mimoriadne_doklady_polozka")).toLongLong();
  if (nRiadkov != nFaktur)
    throw EKolmar(QStringLiteral("function 58 wrote %1 lines for %2 invoices").arg(nRiadkov).arg(nFaktur));
  b.nMnozinovo = Mnozinovo(s);
  std::printf("function 58 over %d unpaid dollar invoices (half receivables, half payables): %.0f ms, %.3f ms an "
              "invoice; %.2f round trips an invoice (%lld in all; goal: at most 10), %.2f statements an invoice (goal: at "
              "most 25), %.2f without the savepoint guards; set-based SQL writing the same rows %.0f ms (ratio %.1f)\n",
              nFaktur, b.nMs, b.MsNaFakturu(), double(b.nTrips) / nFaktur, static_cast<long long>(b.nTrips),
              double(b.nPrikazy) / nFaktur, double(b.nBezStrazi) / nFaktur, b.nMnozinovo, b.nMs / b.nMnozinovo);
  if (fPotom)
    fPotom(s);
  return b;
}

// One of the run's documents (typ "I" or "U") posted by its overview; sKedy says which
// posting of the session it is.
void ZauctujDoklad(TSession& s, const char* sTyp, const char* sKedy) {
  const bool bInkaso = QByteArray(sTyp) == "I";
  const int nDoklad = s.owner
                          .Value(QStringLiteral("SELECT h.cislo_subjektu FROM ksz.mimoriadne_doklady_hlavicka h "
                                                "WHERE h.typ = :t"),
                                 {{QStringLiteral("t"), QString::fromLatin1(sTyp)}})
                          .toInt();
  const int nRiadkov = s.owner
                           .Value(QStringLiteral("SELECT count(*) FROM ksz.mimoriadne_doklady_polozka "
                                                 "WHERE cislo_subjektu = :d"),
                                  {{QStringLiteral("d"), nDoklad}})
                           .toInt();
  QStringList aStopa;
  const bool bStopa = qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA_UCTOVANIA");
  const TBenchPosting b =
      TBenchPosting::Uctuj(s, bInkaso ? TUCT_MimoZaznam::nTriedaInkasa : TUCT_MimoZaznam::nTriedaUhrady, {nDoklad},
                           sHlavicka, bStopa ? &aStopa : nullptr);
  for (const QString& sRiadok : aStopa)
    std::printf("    %s\n", qPrintable(sRiadok));
  std::printf("  its %s document of %d lines posted, %s: %.0f ms, %lld round trips (goal: at most 10), %.1f "
              "statements a line (goal: at most 25), %lld journal lines; set-based SQL %.0f ms\n",
              bInkaso ? "collection" : "payment", nRiadkov, sKedy, b.nMs, static_cast<long long>(b.nTrips),
              double(b.nPrikazy) / nRiadkov, static_cast<long long>(b.nRiadkov), b.nMnozinovo);
}

// Both documents of the run posted, the payment document first: the session's first
// posting reads the catalogue and the journal's folder, which the second finds read.
void Zauctuj(TSession& s) {
  ZauctujDoklad(s, "U", "the session's first posting");
  ZauctujDoklad(s, "I", "the session's second posting");
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nVelky = argc > 1 ? std::atoi(argv[1]) : 20000;
  try {
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("through a proxy delaying each packet by %g ms\n", nDelay);
    const TBeh maly = Funkcia(2000);
    const TBeh velky = Funkcia(nVelky, Zauctuj);
    std::printf("time an invoice, %d against 2 000: ratio %.2f (goal: at most 1.3); round trips an invoice %.2f "
                "against %.2f\n",
                nVelky, velky.MsNaFakturu() / maly.MsNaFakturu(), double(velky.nTrips) / velky.nFaktur,
                double(maly.nTrips) / maly.nFaktur);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vysporiadanie: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
