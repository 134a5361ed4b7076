// Issued invoices (class 31; default 1 000 of five lines and 100 of 50 lines) saved
// headless through their record, each in one save with all its lines, into an empty
// folder (and, once, line by line as the form saves them) and into one
// that already holds 100 000 invoices (default): the time of the saves, the round
// trips per invoice and the statements per line as the working session's connection
// counts them, the time ratio of the full folder to the empty one, and, in the same
// run, the time of set-based SQL writing the same register, header, line and
// VAT-record rows, with the ratio of the two. Then 1 000 payment records (default)
// pay the five-line invoices just saved, each saved headless through its record as
// the paying bank or cash line saves it: the round trips and statements per payment.
//   bench_faktury [invoices] [invoices already in the folder] [payments]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Each run builds its own TSession, which seeds the books over the owner connection and then
// drives the invoice and payment records while TBenchTrips counts what passes over
// module.SQLConnect. Beh fixes the order: older invoices, timed saves, a check of what they left,
// payments with their own check, and the set-based rows last. The steps tell the invoices apart by
// the first character of parznak: 1 for those saved through the record, 9 for the older ones, S
// for the set-based ones. Vypis turns the totals into figures per invoice and per line, and main
// divides the times of full and empty folders.
constexpr int nZlozka = 30;

// The record numbers kept here are filled by the constructor and go into the SQL and the record
// fields of the other methods, so a session must be complete before any of them runs.
struct TSession : TBenchSession {
  int nKod = 0, nPartner = 0, nBanka = 0;
  // Uloz adds to this after each invoice. Line by line it grows by 0, because no save follows the
  // reading of the counter there.
  qint64 nTripsUlozenia = 0; // of the saves alone, an invoice in one save

  // Every subject gets its register row from Zaznam first, and the number returned keys the detail
  // row inserted next, so the two steps of a pair cannot be swapped.
  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    // The invoices saved later are dated 1 to 14 June, so none of them lies after this current
    // date.
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006');"
        "INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorová firma s.r.o.') ON CONFLICT (rok) DO NOTHING"));
    // The account has to exist before KodDPH, which takes its number; the code it returns becomes
    // the SADZBA of the lines saved later.
    const int nUcetDPH = TestUcet(owner, QStringLiteral("343020"), 2020);
    nKod = KodDPH(nUcetDPH);
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, ico, dic, icdph, dni_splatnosti) "
                              "VALUES (:p, '12345678', '2020123456', 'SK2020123456', 30)"),
               {{QStringLiteral("p"), nPartner}});
    nBanka = Zaznam(14, QStringLiteral("BU1"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, iban, swift, preddef) "
                              "VALUES (:b, :m, 'SK3111000000002612345678', 'TATRSKBX', 'A')"),
               {{QStringLiteral("b"), nBanka}, {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    const int nKontZaokr = Zaznam(18, QStringLiteral("KZAOKR"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontZaokr}});
    // The upsert sets kont_zaokr whether or not 2026 already has its row.
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, kont_zaokr) VALUES (2026, :k) "
                              "ON CONFLICT (rok) DO UPDATE SET kont_zaokr = excluded.kont_zaokr"),
               {{QStringLiteral("k"), nKontZaokr}});
  }

  // nPocet invoices of the partner already in the folder, one line each.
  void Faktury(int nPocet) {
    // One statement writes all three tables, each step taking its keys from the RETURNING of the
    // one before. Refer OF000001 gives parznak 9000001, and the leading 9 keeps these rows out of
    // the later queries on LIKE '1%'. The header sums and the single line both hold 50, so they
    // agree.
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 30, 2026, 'OF' || lpad(g::text, 6, '0'), 'Staršia faktúra', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer), "
                   "h AS (INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, "
                   "  d_evidencie, d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, "
                   "  neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ) "
                   "  SELECT cislo_subjektu, :p, '9' || substr(refer, 3), DATE '2026-05-10', DATE '2026-05-10', "
                   "  DATE '2026-05-10', DATE '2026-06-09', 'Z', 50, 50, 0, 0, 50, 50, 50, 50, 1, 1, 'F' FROM s "
                   "  RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, suma_r, suma_r_cm) "
                   "  SELECT cislo_subjektu, 1, 'Tovar', 50, 50 FROM h"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("p"), nPartner}});
    // Fresh statistics let the planner see the size of the tables just filled; without them the
    // timed saves could run on plans chosen for nearly empty ones.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka; ANALYZE ksz.pohladavky_polozka"));
  }

  // The invoices of nRiadkov lines with the 20 % code: with bPoRiadkoch each line
  // saved as it is entered, as the form saves it, else each invoice in one save with
  // all its lines, as code writes one; with pStopa the statements of the middle
  // invoice from its start to its save (of its third line's save, line by line).
  void Uloz(int nPocet, int nRiadkov, bool bPoRiadkoch, QStringList* pStopa = nullptr) {
    // One record object serves all invoices of the call, and FReset starts each new one in it.
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(31);
    // VyberPartnera, Polozka and the line methods are reached through the concrete type, so a
    // record of another type stops the run here.
    auto* z = dynamic_cast<TUCT_EpohZaznam*>(p.get());
    if (!z)
      throw EKolmar(QStringLiteral("no record of class 31"));
    for (int i = 0; i < nPocet; ++i) {
      // With 1 000 invoices this is i = 500, well after the first saves; with a single invoice it
      // is i = 0, so a trace is still taken.
      const bool bStopa = pStopa && i == nPocet / 2;
      // Declared inside the loop body, so the trace ends with this invoice and covers everything
      // from FReset to FUpdate.
      std::optional<TBenchStopa> celaStopa;
      if (bStopa && !bPoRiadkoch)
        celaStopa.emplace(module.SQLConnect, *pStopa);
      if (!z->FReset(nZlozka))
        throw EKolmar(QStringLiteral("no new invoice"));
      z->VyberPartnera(nPartner);
      z->Pole("NAZOV").SetAsString(QStringLiteral("Predaj tovaru"));
      // Nine padded digits follow the 1, so i = 0 gives 1000000001. Uhrady builds the same symbol
      // for its payments and Beh finds the saved invoices by the leading 1; change the form in all
      // three together.
      z->Pole("PARZNAK").SetAsString(QStringLiteral("1%1").arg(i + 1, 9, 10, QLatin1Char('0')));
      // The day runs from 1 to 14 and starts again: i = 13 gives 14 June, i = 14 gives 1 June. All
      // four dates of an invoice are equal.
      for (const char* s : {"D_DODANIA", "D_VYHOTOVENIA", "D_EVIDENCIE", "DATUM_KURZU"})
        z->Pole(s).SetAsDate(QDate(2026, 6, 1 + i % 14));
      for (int r = 1; r <= nRiadkov; ++r) {
        // Lives for one pass of the line loop, so only the third line is traced; invoices of fewer
        // lines leave the trace empty.
        std::optional<TBenchStopa> stopa;
        if (bStopa && bPoRiadkoch && r == 3)
          stopa.emplace(module.SQLConnect, *pStopa);
        if (!z->FResetPolozka())
          throw EKolmar(QStringLiteral("no new line"));
        z->Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(nKod);
        z->Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Tovar"));
        // Line r is worth 10 * r, so five lines make 150 without VAT and 180 with 20 %. Mnozinovo
        // writes the same amounts, and its total depends on this formula.
        z->Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(10 * r));
        // FUpdate saves the line at once, while PostPolozka leaves the saving to the single
        // FUpdate after the loop.
        if (bPoRiadkoch ? !z->FUpdate(true) : !z->PostPolozka())
          throw EKolmar(QStringLiteral("a line was not saved"));
      }
      // Read after the lines are entered, so that the trips of FReset, the partner and the lines
      // stay out of nTripsUlozenia.
      const qint64 nPred = module.SQLConnect.Counts().nTrips;
      if (!bPoRiadkoch && !z->FUpdate(true))
        throw EKolmar(QStringLiteral("an invoice was not saved"));
      nTripsUlozenia += module.SQLConnect.Counts().nTrips - nPred;
    }
  }

  // nPocet payment records, each paying one of the invoices of this run in full, from
  // lines of one paying document (a register row of its own).
  void Uhrady(int nPocet) {
    // A register row alone is enough here: the payments name it in prv_doklad and tell themselves
    // apart by prv_riadok.
    const int nZdroj = Zaznam(30, QStringLiteral("ZDROJ"));
    QList<int> aFaktury;
    // The numbers come back as one text because Value returns a single value. The inner ORDER BY
    // with LIMIT picks the lowest numbers, and the one inside string_agg fixes their order in the
    // text. With no invoice the result is null, the list stays empty and the size check throws.
    const QString sFaktury =
        owner
            .Value(QStringLiteral("SELECT string_agg(cislo_subjektu::text, ',' ORDER BY cislo_subjektu) FROM (SELECT "
                                  "cislo_subjektu FROM ksz.pohladavky_hlavicka WHERE parznak LIKE '1%' ORDER BY 1 "
                                  "LIMIT :n) f"),
                   {{QStringLiteral("n"), nPocet}})
            .toString();
    for (const QString& sCislo : sFaktury.split(QLatin1Char(','), Qt::SkipEmptyParts))
      aFaktury.append(sCislo.toInt());
    if (aFaktury.size() != nPocet)
      throw EKolmar(QStringLiteral("%1 invoices to pay, %2 asked").arg(aFaktury.size()).arg(nPocet));
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(33);
    for (int i = 0; i < nPocet; ++i) {
      if (!p->FReset(32))
        throw EKolmar(QStringLiteral("no new payment"));
      // Each payment is of 10, the amount by which Beh later expects the open sum to be lower: an
      // invoice of 180 is left with 170. Both parovy and parznak point to the invoice, which
      // relies on record numbers rising in the order of the saves.
      const QList<std::pair<const char*, QVariant>> aPolia{
          {"prv_doklad", nZdroj}, {"prv_riadok", i + 1}, {"partner", nPartner},
          {"parznak", QStringLiteral("1%1").arg(i + 1, 9, 10, QLatin1Char('0'))},
          {"datum_uhrady", QDate(2026, 6, 20)}, {"mena", SYS_Global->GetHlavnaMenaID()},
          {"suma", 10}, {"suma_cm", 10}, {"typ", "I"}, {"parovy", aFaktury[i]}};
      for (const auto& [sPole, v] : aPolia)
        p->Pole(sPole).SetValue(v);
      if (!p->FUpdate(true))
        throw EKolmar(QStringLiteral("a payment was not saved"));
    }
  }

  // The same rows by set-based SQL: register rows, headers and lines of nPocet
  // invoices of nRiadkov lines and their VAT records.
  void Mnozinovo(int nPocet, int nRiadkov) {
    // A single transaction holds all three statements, so the time measured by the caller includes
    // one commit.
    owner.ExecScript(QStringLiteral("BEGIN"));
    // The total :s is 6 * n * (n + 1), the sum of 10 * r with 20 % added: 180 for five lines, 15
    // 300 for fifty. The SQL prefix of refer is what the next statement finds these invoices by.
    owner.Exec(QStringLiteral(
                   "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 30, 2026, 'SQL' || lpad(g::text, 5, '0'), 'Predaj tovaru', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu), "
                   "h AS (INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, ucet_banky, d_dodania, "
                   "  d_vyhotovenia, d_evidencie, d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, "
                   "  suma, suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, qr_kod) "
                   "  SELECT cislo_subjektu, :p, 'S' || cislo_subjektu, :b, DATE '2026-06-10', DATE '2026-06-10', "
                   "  DATE '2026-06-10', DATE '2026-07-10', 'Z', :s, :s, 0, 0, :s, :s, :s, :s, 1, 1, 'F', repeat('x', 120) "
                   "  FROM d RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, sadzba, suma_r, suma_r_cm) "
                   "SELECT h.cislo_subjektu, r, 'Tovar', :kod, 10 * r, 10 * r "
                   "  FROM h CROSS JOIN generate_series(1, CAST(:r AS integer)) r"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("p"), nPartner}, {QStringLiteral("b"), nBanka},
                {QStringLiteral("s"), 6 * nRiadkov * (nRiadkov + 1)}, {QStringLiteral("kod"), nKod},
                {QStringLiteral("r"), nRiadkov}});
    // A statement of its own, since PostgreSQL does not show a statement the rows it inserts
    // itself. RETURNING gives back only columns of the new register row, so nazov carries the
    // line's cislo_objektu for the join back to the line. A fifth of suma_r is the 20 % VAT: 30
    // gives 6.
    owner.Exec(QStringLiteral(
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 25, 2026, 'S' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM ksz.pohladavky_polozka p "
        "  JOIN ksz.subjekty d ON d.cislo_subjektu = p.cislo_subjektu WHERE d.refer LIKE 'SQL%' "
        "  RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, zaklad_cm, dph_cm, "
        "  upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
        "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-06-10', p.suma_r, p.suma_r / 5, p.suma_r / 5, "
        "  p.suma_r, p.suma_r / 5, p.suma_r / 5, '006', 2026, 'N', 'N', 'VYS' FROM s "
        "  JOIN ksz.pohladavky_polozka p ON p.cislo_objektu = s.nazov::integer"));
    // Clears the line numbers that nazov carried, which is possible only once the VAT records have
    // been joined through them.
    owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE zlozka = 25 AND rok = 2026 AND refer LIKE 'S%'"));
    owner.ExecScript(QStringLiteral("COMMIT"));
  }
};

// Totals of one run, not averages; Vypis does the dividing. nTrips covers all of Uloz,
// nTripsUlozenia just the final save of each invoice.
struct TBeh {
  int nFaktur = 0, nRiadkov = 0, nUhrad = 0;
  bool bPoRiadkoch = false;
  double nUlozenie = 0, nMnozinovo = -1, nUhrady = 0;
  qint64 nTrips = 0, nTripsUlozenia = 0, nPrikazy = 0, nBezSavepointov = 0, nTripsUhrad = 0, nPrikazyUhrad = 0;
  QStringList aStopa;
};

TBeh Beh(int nFaktur, int nRiadkov, int nVoZlozke, int nUhrad, bool bStopa = false, bool bPoRiadkoch = false) {
  // The session and the older invoices are made before the counter and the clock start, so neither
  // enters the figures.
  TSession s;
  if (nVoZlozke > 0)
    s.Faktury(nVoZlozke);
  TBeh b;
  b.nFaktur = nFaktur;
  b.nRiadkov = nRiadkov;
  b.bPoRiadkoch = bPoRiadkoch;
  // Counts module.SQLConnect alone; the seeding and checking queries run over owner and do not
  // show in it.
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  s.Uloz(nFaktur, nRiadkov, bPoRiadkoch, bStopa ? &b.aStopa : nullptr);
  b.nUlozenie = Ms(t);
  // Read before the payments, which go over the same connection and would add to these counts.
  b.nTrips = trips.Trips();
  b.nTripsUlozenia = s.nTripsUlozenia;
  b.nPrikazy = trips.Statements();
  b.nBezSavepointov = trips.WithoutSavepoints();
  // Keeps a run that silently saved less from being reported as a fast one: every invoice must be
  // there and have its qr_kod.
  const int nUlozenych = s.owner
                             .Value(QStringLiteral("SELECT count(*) FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s "
                                                   "USING (cislo_subjektu) WHERE s.zlozka = 30 AND h.parznak LIKE '1%' "
                                                   "AND h.qr_kod IS NOT NULL"))
                             .toInt();
  if (nUlozenych != nFaktur)
    throw EKolmar(QStringLiteral("%1 of %2 invoices saved with their payment text").arg(nUlozenych).arg(nFaktur));
  if (nUhrad > 0) {
    // A second counter, so the payments start from zero.
    const TBenchTrips tripsUhrad(s.module.SQLConnect);
    t.restart();
    s.Uhrady(nUhrad);
    b.nUhrady = Ms(t);
    b.nUhrad = nUhrad;
    b.nTripsUhrad = tripsUhrad.Trips();
    b.nPrikazyUhrad = tripsUhrad.Statements();
    // An unpaid invoice still has neuhr_suma equal to suma and is not counted, so the number must
    // match the payments exactly.
    const QString sNeuhradene =
        s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.pohladavky_hlavicka WHERE parznak LIKE '1%' "
                                     "AND neuhr_suma = suma - 10")).toString();
    if (sNeuhradene.toInt() != nUhrad)
      throw EKolmar(QStringLiteral("%1 of %2 invoices lowered by their payment").arg(sNeuhradene).arg(nUhrad));
  }
  // Last, because its rows go into the same tables and would otherwise be there while the saves
  // and payments are timed.
  t.restart();
  s.Mnozinovo(nFaktur, nRiadkov);
  b.nMnozinovo = Ms(t);
  return b;
}

void Vypis(const char* sNazov, const TBeh& b, int nCielTrips) {
  // All lines of the run, not those of one invoice: 1 000 invoices of five lines give 5 000.
  const int nRiadkov = b.nFaktur * b.nRiadkov;
  std::printf("  %-40s saved %8.0f ms (%.2f ms/line); set-based SQL %6.0f ms; ratio %.1f\n", sNazov, b.nUlozenie,
              b.nUlozenie / nRiadkov, b.nMnozinovo, b.nUlozenie / b.nMnozinovo);
  std::printf("    round trips per invoice saved: %.1f (goal: at most %d); %.2f per line\n",
              double(b.nTrips) / b.nFaktur, nCielTrips, double(b.nTrips) / nRiadkov);
  if (!b.bPoRiadkoch)
    std::printf("    of them in the save itself (from its first statement to its commit): %.1f\n",
                double(b.nTripsUlozenia) / b.nFaktur);
  std::printf("    statements per line: %.1f (%.1f without statement savepoints; goal: at most 25)\n",
              double(b.nPrikazy) / nRiadkov, double(b.nBezSavepointov) / nRiadkov);
  // Runs without payments print nothing here, which also avoids dividing by zero.
  if (b.nUhrad > 0)
    std::printf("    %d payments applied in %.0f ms: %.1f round trips per payment (goal: at most 10), %.1f statements\n",
                b.nUhrad, b.nUhrady, double(b.nTripsUhrad) / b.nUhrad, double(b.nPrikazyUhrad) / b.nUhrad);
  if (!b.aStopa.isEmpty())
    std::printf("    the statements of %s, by trip:\n      %s\n",
                b.bPoRiadkoch ? "the save of an invoice's third line" : "an invoice from its start to its save",
                qPrintable(b.aStopa.join(QStringLiteral("\n      "))));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  // atoi turns text that is not a number into 0.
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int nVoZlozke = argc > 2 ? std::atoi(argv[2]) : 100000;
  try {
    std::printf("Issued invoices: %d invoices of 5 lines and %d of 50, saved headless\n", nFaktur,
                std::max(1, nFaktur / 10));
    // There must be an invoice for each payment, or Uhrady throws: with 200 invoices the default
    // of 1 000 payments becomes 200.
    const int nUhrad = std::min(nFaktur, argc > 3 ? std::atoi(argv[3]) : 1000);
    const TBeh prazdna = Beh(nFaktur, 5, 0, nUhrad, true);
    Vypis("into an empty folder", prazdna, 15);
    // What the form costs, saving each line as it is entered.
    Vypis("line by line, into an empty folder", Beh(nFaktur, 5, 0, 0, true, true), 15);
    if (nVoZlozke > 0) {
      // Same invoices, lines and payments as the empty-folder run, so the ratio below reflects the
      // rows already in the folder.
      const TBeh plna = Beh(nFaktur, 5, nVoZlozke, nUhrad);
      Vypis(qPrintable(QStringLiteral("into a folder of %1 invoices").arg(nVoZlozke)), plna, 15);
      std::printf("    time ratio full folder / empty folder: %.2f (goal: at most 1.3)\n",
                  plna.nUlozenie / prazdna.nUlozenie);
    }
    // A tenth of the invoices, ten times as long, gives the same number of lines; below ten
    // invoices one is still saved.
    const int nDlhych = std::max(1, nFaktur / 10);
    // The statements of a 50-line invoice's save on request.
    const TBeh dlhe = Beh(nDlhych, 50, 0, 0, qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA_DLHEJ"));
    Vypis(qPrintable(QStringLiteral("%1 invoices of 50 lines, empty folder").arg(nDlhych)), dlhe, 20);
    if (nVoZlozke > 0) {
      const TBeh dlhePlna = Beh(nDlhych, 50, nVoZlozke, 0);
      Vypis(qPrintable(QStringLiteral("%1 invoices of 50 lines, folder of %2").arg(nDlhych).arg(nVoZlozke)), dlhePlna,
            20);
      std::printf("    time ratio full folder / empty folder: %.2f (goal: at most 1.3)\n",
                  dlhePlna.nUlozenie / dlhe.nUlozenie);
    }
  } catch (const EKolmar& e) {
    // A failed step or check ends the whole program with 1. A missed goal is only visible in the
    // printed figures and still returns 0.
    std::fprintf(stderr, "bench_faktury: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
