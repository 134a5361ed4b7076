// Bank statements (class 22) saved headless through their record line by line, as
// the statement form saves them: a statement of 5 000 lines (default), half of them
// I lines that pay distinct open invoices found by their typed variable symbol, the
// rest + lines with 20 % VAT, R lines creating received advances and S lines drawing
// a provided advance; statements of 5 and 50 lines of the same mix. For each: the
// round trips and statements of a line's entry and save as the working session's
// connection counts them (mean and worst), and of its save (FUpdate) alone, with and
// without the statement savepoints' guards; the time of the first and the last 100
// saves of the long statement and their ratio, and the time of set-based SQL writing
// the same line, register, payment, VAT-record and advance rows beside it; then the
// statement's posting (round trips, statements per line) and its deletion through
// the overview, which gives every register back.
//   bench_bankove_vypisy [lines of the long statement]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "BenchTrips.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <vector>

namespace {

const QString sHlavicka = QStringLiteral("ksz.bankove_vypisy_hlavicka");

struct TSession : TBenchSession {
  int nKod = 0, nPartner = 0, nUcet = 0, nZlozka = 0, nVynosy = 0, nZaloha = 0;
  int nFaktur = 0; // open invoices, symbols VS000001 on

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006')"));
    nKod = KodDPH(TestUcet(owner, QStringLiteral("343020"), 2020));
    nVynosy = TestUcet(owner, QStringLiteral("604001"), 2020);
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_pripred, ucet_pospred) "
                              "VALUES (2026, :o, :pr, :po) ON CONFLICT (rok) DO UPDATE SET ucet_odb = excluded.ucet_odb, "
                              "ucet_pripred = excluded.ucet_pripred, ucet_pospred = excluded.ucet_pospred"),
               {{QStringLiteral("o"), TestUcet(owner, QStringLiteral("311001"), 2020)},
                {QStringLiteral("pr"), TestUcet(owner, QStringLiteral("324001"), 2020)},
                {QStringLiteral("po"), TestUcet(owner, QStringLiteral("314001"), 2020)}});
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, dni_splatnosti) "
                              "VALUES (:p, 'Partner', '12345678', '2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
    // The account's folder as its record form makes it, from the template folder.
    nZlozka = CreateZlozka(QStringLiteral("Bankový účet 01"), QStringLiteral("BV01#####"), 2, 1, 1,
                           QStringLiteral("A"), QStringLiteral("N"));
    if (nZlozka <= 0)
      throw EKolmar(QStringLiteral("the account's folder was not made"));
    nUcet = Zaznam(14, QStringLiteral("01"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, iban, ucet, zlozka_bv, poc_stav_tm, "
                              "poc_stav_cm, datum) VALUES (:b, :m, 'SK3111000000002612345678', :u, :z, 0, 0, "
                              "DATE '2026-01-01')"),
               {{QStringLiteral("b"), nUcet},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("u"), TestUcet(owner, QStringLiteral("221001"), 2020)},
                {QStringLiteral("z"), nZlozka}});
    // The provided advance the S lines draw from, large enough for all of them.
    nZaloha = Zaznam(29, QStringLiteral("Z0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                              "d_vystav, mena, datum_kurzu, suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny) "
                              "VALUES (:z, 'U', :p, 'Z9', 0, 0, DATE '2026-06-01', :m, DATE '2026-06-01', 1000000, 0, "
                              "1000000, 0, 1, 1)"),
               {{QStringLiteral("z"), nZaloha},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
  }

  // nPocet more open issued invoices of 120.00 of the partner, symbols counting on.
  void Faktury(int nPocet) {
    owner.ExecScript(QStringLiteral("BEGIN"));
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 30, 2026, 'FA' || lpad(g::text, 6, '0'), 'Faktúra', 0, 0 "
                   "  FROM generate_series(CAST(:od AS integer), CAST(:do AS integer)) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, "
                   "  d_evidencie, d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, "
                   "  suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, opravny, mena, datum_kurzu) "
                   "SELECT cislo_subjektu, :p, 'VS' || substr(refer, 3), DATE '2026-06-01', DATE '2026-06-01', "
                   "  DATE '2026-06-01', DATE '2026-06-15', 'R', 120, 120, 0, 0, 120, 120, 120, 120, 1, 1, 'F', 'N', "
                   "  :m, DATE '2026-06-01' FROM s"),
               {{QStringLiteral("od"), nFaktur + 1},
                {QStringLiteral("do"), nFaktur + nPocet},
                {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    owner.ExecScript(QStringLiteral("COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka"));
    nFaktur += nPocet;
  }
};

// What the lines of one statement took: per line, its trips, statements and time, and
// of those the trips and statements of its save (FUpdate) alone, without the line's
// entry (the new line, the pairing by the typed symbol).
struct TUlozenie {
  int nVypis = 0;
  std::vector<qint64> aTrips, aPrikazy, aTripsUlozenia, aPrikazyUlozenia, aBezStrazi;
  std::vector<double> aMs;
  int nInkas = 0;
};

// Line i of the mix: every second line I, the others +, R and S in turn.
const char* Operacia(int i) {
  static const char* aIne[] = {"+", "R", "S"};
  return i % 2 == 0 ? "I" : aIne[(i / 2) % 3];
}

// A statement of nRiadkov lines of the mix saved line by line; the I lines pay the
// invoices from nPrvaFaktura on, found by their typed symbol as the form finds them.
TUlozenie Uloz(TSession& s, int nRiadkov, int nPrvaFaktura) {
  TUlozenie u;
  TUCT_BankaZaznam z;
  z.Vytvor();
  if (!z.FReset(s.nZlozka))
    throw EKolmar(QStringLiteral("no new statement"));
  z.Pole("NAZOV").SetAsString(QStringLiteral("Výpis"));
  const auto pole = [&z](const char* sPole) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(sPole)); };
  TBenchTrips trips(s.module.SQLConnect);
  for (int i = 0; i < nRiadkov; ++i) {
    trips.Reset();
    TBenchStopaRiadku stopa(s.module.SQLConnect, i + 1);
    QElapsedTimer t;
    t.start();
    if (!z.FResetPolozka())
      throw EKolmar(QStringLiteral("line %1: no new line").arg(i + 1));
    const QString sOp = QLatin1String(Operacia(i));
    pole("DATUM_O").SetAsDate(QDate(2026, 6, 15));
    pole("DATUM_KURZU_O").SetAsDate(QDate(2026, 6, 15));
    pole("OPERACIA").SetAsString(sOp);
    if (sOp == QLatin1String("I")) {
      pole("PARZNAK").SetAsString(QStringLiteral("VS%1").arg(nPrvaFaktura + u.nInkas++, 6, 10, QLatin1Char('0')));
      const int nParovy = z.HladajParovy();
      if (nParovy <= 0 || !z.VyberParovy(nParovy))
        throw EKolmar(QStringLiteral("line %1: no invoice paired").arg(i + 1));
    } else {
      pole("SUMA_R").SetAsCurrency(Currency(sOp == QLatin1String("S") ? 10 : 120));
      pole("PARTNER").SetAsInteger(s.nPartner);
      if (sOp == QLatin1String("+")) {
        pole("SADZBA").SetAsInteger(s.nKod);
        pole("UCET").SetAsInteger(s.nVynosy);
      } else if (sOp == QLatin1String("R")) {
        pole("PARZNAK").SetAsString(QStringLiteral("R%1").arg(i));
      } else {
        pole("PARZNAK").SetAsString(QStringLiteral("Z9"));
        pole("ZALOHA").SetAsInteger(s.nZaloha);
      }
    }
    const qint64 nTripsZadania = trips.Trips(), nPrikazyZadania = trips.Statements();
    const qint64 nBezStraziZadania = trips.WithoutSavepoints();
    stopa.Oddel(QStringLiteral("the save"));
    if (!z.FUpdate(true))
      throw EKolmar(QStringLiteral("line %1 not saved").arg(i + 1));
    stopa.Vypis();
    u.aMs.push_back(Ms(t));
    u.aTrips.push_back(trips.Trips());
    u.aPrikazy.push_back(trips.Statements());
    u.aTripsUlozenia.push_back(trips.Trips() - nTripsZadania);
    u.aPrikazyUlozenia.push_back(trips.Statements() - nPrikazyZadania);
    u.aBezStrazi.push_back(trips.WithoutSavepoints() - nBezStraziZadania);
  }
  u.nVypis = z.nCislo_subjektu;
  return u;
}

// The same rows written by set-based SQL into a statement of their own, rolled back:
// its time. The statement, lines and register rows mirror what the saves wrote.
double Mnozinovo(TSession& s, int nVypis) {
  QElapsedTimer t;
  t.start();
  s.owner.ExecScript(QStringLiteral("BEGIN"));
  const TSYS_Params p{{QStringLiteral("v"), nVypis}, {QStringLiteral("z"), s.nZlozka}};
  s.owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  VALUES (:z, 2026, 'BVM', 'Výpis', 0, 0) RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, stav, datum, ucet, mena, kurz, pocet_meny, "
                   "  prijem, vydaj, prijem_cm, vydaj_cm) "
                   "SELECT s.cislo_subjektu, h.stav, h.datum, h.ucet, h.mena, h.kurz, h.pocet_meny, h.prijem, h.vydaj, "
                   "  h.prijem_cm, h.vydaj_cm FROM s, ksz.bankove_vypisy_hlavicka h WHERE h.cislo_subjektu = :v"),
               p);
  s.owner.Exec(QStringLiteral(
                   "INSERT INTO ksz.bankove_vypisy_polozka (cislo_subjektu, riadok, datum_o, text_r, operacia, parznak, "
                   "  partner, suma_r, suma_r_cm, sadzba, parovy, zaloha, zal_suma, ucet, datum_kurzu_o) "
                   "SELECT currval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu')), riadok, datum_o, text_r, "
                   "  operacia, parznak, partner, suma_r, suma_r_cm, sadzba, parovy, zaloha, zal_suma, ucet, "
                   "  datum_kurzu_o FROM ksz.bankove_vypisy_polozka WHERE cislo_subjektu = :v"),
               p);
  // The payment, VAT and advance records with their register rows.
  for (const auto& [nZlozka, sTabulka, sStlpce] :
       {std::tuple{32, "ksz.uhrady", "prv_riadok, partner, parznak, suma, suma_cm, kurz_roz, mena, parovy, typ, "
                                    "datum_uhrady, uhrada_dph, uhrada_dph_cm"},
        std::tuple{25, "ksz.suma_dph", "prv_riadok, datum, zaklad, dph, upr_dph, zaklad_cm, dph_cm, upr_dph_cm, "
                                      "dph_mesiac, dph_rok, opravne, cerpanie, strana"},
        std::tuple{29, "ksz.zalohy", "prv_riadok, typ, partner, parznak, d_vystav, mena, datum_kurzu, suma, suma_cerp, "
                                    "suma_cm, suma_cerp_cm, kurz, pocet_meny"}})
    s.owner.Exec(QStringLiteral("WITH r AS (SELECT * FROM %1 WHERE prv_doklad = :v), "
                                "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                "  SELECT %2, 2026, 'M' || r.cislo_subjektu, r.cislo_subjektu::text, 0, 0 FROM r "
                                "  RETURNING cislo_subjektu, nazov) "
                                "INSERT INTO %1 (cislo_subjektu, prv_doklad, %3) "
                                "SELECT s.cislo_subjektu, -r.prv_doklad, %4 FROM s JOIN r ON r.cislo_subjektu = "
                                "s.nazov::integer")
                     .arg(QLatin1String(sTabulka))
                     .arg(nZlozka)
                     .arg(QLatin1String(sStlpce), QStringLiteral("r.") + QString::fromLatin1(sStlpce).replace(
                                                                              QStringLiteral(", "), QStringLiteral(", r."))),
                 p);
  s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka h SET neuhr_suma = neuhr_suma, "
                              "neuhr_suma_cm = neuhr_suma_cm FROM ksz.bankove_vypisy_polozka l "
                              "WHERE l.cislo_subjektu = :v AND l.parovy = h.cislo_subjektu"),
               p);
  s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = suma_cerp WHERE cislo_subjektu = :z"),
               {{QStringLiteral("z"), s.nZaloha}});
  s.owner.ExecScript(QStringLiteral("ROLLBACK"));
  return Ms(t);
}

double Sucet(const std::vector<double>& a, size_t nOd, size_t nDo) {
  double n = 0;
  for (size_t i = nOd; i < nDo; ++i)
    n += a[i];
  return n;
}

// Save, posting and deletion of one statement of nRiadkov lines, nCielTrips the
// goal of a save's trips.
void Vypis(int nRiadkov, int nCielTrips) {
  TSession s;
  s.Faktury((nRiadkov + 1) / 2);
  QElapsedTimer t;
  t.start();
  const TUlozenie u = Uloz(s, nRiadkov, 1);
  const double nUlozenie = Ms(t);
  const double nSql = Mnozinovo(s, u.nVypis);
  const auto priemer = [nRiadkov](const std::vector<qint64>& a) {
    return double(std::accumulate(a.begin(), a.end(), qint64(0))) / nRiadkov;
  };
  const auto najviac = [](const std::vector<qint64>& a) {
    return static_cast<long long>(*std::max_element(a.begin(), a.end()));
  };
  std::printf("statement of %d lines (half I paying distinct invoices, the rest +, R, S), saved line by line\n",
              nRiadkov);
  std::printf("  lines entered and saved: %.0f ms, %.1f round trips a line (worst %lld), %.1f statements a line\n",
              nUlozenie, priemer(u.aTrips), najviac(u.aTrips), priemer(u.aPrikazy));
  std::printf("  the saves alone: %.1f round trips a line (worst %lld, goal: at most %d), %.1f statements a line "
              "(worst %lld, goal: at most 25), %.1f without the savepoint guards (worst %lld)\n",
              priemer(u.aTripsUlozenia), najviac(u.aTripsUlozenia), nCielTrips, priemer(u.aPrikazyUlozenia),
              najviac(u.aPrikazyUlozenia), priemer(u.aBezStrazi), najviac(u.aBezStrazi));
  std::printf("  set-based SQL writing the same rows: %.0f ms (ratio %.1f)\n", nSql, nUlozenie / nSql);
  if (nRiadkov >= 200) {
    const double nPrvych = Sucet(u.aMs, 0, 100), nPoslednych = Sucet(u.aMs, u.aMs.size() - 100, u.aMs.size());
    std::printf("  first 100 saves %.0f ms, last 100 %.0f ms: ratio %.2f (goal: at most 1.3)\n", nPrvych, nPoslednych,
                nPoslednych / nPrvych);
  }
  QStringList aStopa;
  const bool bStopa = qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA_UCTOVANIA");
  const TBenchPosting b =
      TBenchPosting::Uctuj(s, TUCT_BankaZaznam::nTrieda, {u.nVypis}, sHlavicka, bStopa ? &aStopa : nullptr);
  for (const QString& sRiadok : aStopa)
    std::printf("    %s\n", qPrintable(sRiadok));
  std::printf("  posting: %.0f ms, %lld round trips (goal: at most 10), %.1f statements a line, %lld journal lines\n",
              b.nMs, static_cast<long long>(b.nTrips), double(b.nPrikazy) / nRiadkov, static_cast<long long>(b.nRiadkov));
  // The deletion of a posted statement is refused: its posting is reversed first.
  s.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM ksz.dennik "
                              "WHERE prv_doklad = :v)"),
               {{QStringLiteral("v"), u.nVypis}});
  s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_hlavicka SET stav = 'Z' WHERE cislo_subjektu = :v"),
               {{QStringLiteral("v"), u.nVypis}});
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_BankaPrehlad"));
  p->nTriedaG = TUCT_BankaZaznam::nTrieda;
  p->nZlozkaG = s.nZlozka;
  TBenchTrips trips(s.module.SQLConnect);
  t.restart();
  if (!p->FDelete(u.nVypis))
    throw EKolmar(QStringLiteral("the statement was not deleted"));
  const double nVymazanie = Ms(t);
  const qint64 nOpen = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.pohladavky_hlavicka WHERE neuhr_suma = 120"))
                           .toLongLong();
  std::printf("  deletion: %.0f ms, %lld round trips, %.1f statements a line; invoices open again: %lld of %d\n",
              nVymazanie, static_cast<long long>(trips.Trips()), double(trips.Statements()) / nRiadkov,
              static_cast<long long>(nOpen), s.nFaktur);
}

// nPocet statements of five lines posted in one bulk run: the trips a statement costs
// once the run has read what its statements share (the accounts, the journal's record).
void Beh(int nPocet) {
  TSession s;
  s.Faktury(3 * nPocet);
  QList<int> aVypisy;
  for (int i = 0; i < nPocet; ++i)
    aVypisy << Uloz(s, 5, 3 * i + 1).nVypis;
  const TBenchPosting b = TBenchPosting::Uctuj(s, TUCT_BankaZaznam::nTrieda, aVypisy, sHlavicka);
  b.Vypis("statements of 5 lines posted in one run", nPocet, "statements");
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 5000;
  try {
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("through a proxy delaying each packet by %g ms\n", nDelay);
    Vypis(5, 15);
    Vypis(50, 20);
    if (nRiadkov > 0)
      Vypis(nRiadkov, 20);
    Beh(20);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_bankove_vypisy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
