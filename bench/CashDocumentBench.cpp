// Cash documents (class 21) saved headless through their record line by line, as
// the cash form saves them: receipts of 3 lines (a + line with 20 % VAT, an I line
// paying an open invoice found by its typed symbol, a P line), 10 000 of them by
// default, and 100 receipts of 50 lines of the same mix, into the folder of a desk
// that holds 100 000 documents already and into an empty desk's. For each: the round
// trips and statements of a line's save (FUpdate) as the working session's
// connection counts them (mean and worst), the time of the saves against the
// set-based SQL writing the same rows, then the posting in double and in single
// entry (round trips a document); the large desk's time against the empty one's.
// Last, the balance panel of each desk per call against its aggregate.
//   bench_pokladnicne_doklady [receipts of 3 lines] [receipts of 50 lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "BenchTrips.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// The table in which Zauctuj looks for documents still entered after a posting.
const QString sHlavicka = QStringLiteral("ksz.pokladnicne_doklady_hlavicka");

// The working session with the master data a cash receipt needs. The constructor writes what both
// desks share; Pokladna, Naplan and Faktury then add desks, old documents and open invoices. The
// data goes in over the owner's connection, so it does not touch the counters of the working
// session's connection.
struct TSession : TBenchSession {
  // Record keys put on the lines by Uloz and Desk: the VAT code and revenue account of a + line,
  // the partner of the document, and the income kind that replaces the account for single entry.
  int nKod = 0, nPartner = 0, nVynosy = 0, nTrzby = 0;
  // Also the last number given out, from which Faktury counts on.
  int nFaktur = 0; // open invoices, symbols VS000001 on

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    // The working date lies in 2026, the year the rows below open and in which the test documents
    // are dated.
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    // These inserts have no ON CONFLICT, so the database must not hold the year 2026 in either
    // table yet.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006')"));
    nKod = KodDPH(TestUcet(owner, QStringLiteral("343020"), 2020));
    nVynosy = TestUcet(owner, QStringLiteral("604001"), 2020);
    // A receipt needs the year's rounding template, also with rounding switched off.
    const int nZaokr = Zaznam(18, QStringLiteral("ZAOKR"));
    // The row of 2026 may exist already; then only these three columns are replaced.
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_ces, kont_zaokr) VALUES (2026, :o, :c, :k) "
                              "ON CONFLICT (rok) DO UPDATE SET ucet_odb = excluded.ucet_odb, ucet_ces = excluded.ucet_ces, "
                              "kont_zaokr = excluded.kont_zaokr"),
               {{QStringLiteral("o"), TestUcet(owner, QStringLiteral("311001"), 2020)},
                {QStringLiteral("c"), TestUcet(owner, QStringLiteral("261001"), 2020)},
                {QStringLiteral("k"), nZaokr}});
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, dni_splatnosti) "
                              "VALUES (:p, 'Partner', '12345678', '2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
    // Single entry: the income kind of the + and I lines, and the year's VAT kind.
    nTrzby = Zaznam(50, QStringLiteral("P01"));
    const int nDPH = Zaznam(50, QStringLiteral("P20"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:t, 'A', 'X'), "
                              "(:d, 'N', 'Y')"),
               {{QStringLiteral("t"), nTrzby}, {QStringLiteral("d"), nDPH}});
  }

  // A desk with its folder as its record form makes it, from the template folder.
  int Pokladna(const QString& sRefer) {
    // The desk's number goes into the folder's mask and into its account: '01' gives the mask
    // PD01##### and the account 211001.
    const int nZlozka = CreateZlozka(QStringLiteral("Pokladňa ") + sRefer, QStringLiteral("PD") + sRefer +
                                     QStringLiteral("#####"), 1, 2, 1, QStringLiteral("A"), QStringLiteral("N"));
    if (nZlozka <= 0)
      throw EKolmar(QStringLiteral("the desk's folder was not made"));
    const int n = Zaznam(21, sRefer);
    // zlozka_pk ties the desk to its folder. Naplan and Panel find the desk through it, so a
    // folder must belong to one desk only.
    owner.Exec(QStringLiteral("INSERT INTO ksz.pokladne (cislo_subjektu, mena, ucet, zlozka_pk, poc_stav_tm, poc_stav_cm, "
                              "datum) VALUES (:p, :m, :u, :z, 0, 0, DATE '2026-01-01')"),
               {{QStringLiteral("p"), n},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("u"), TestUcet(owner, QStringLiteral("2110") + sRefer, 2020)},
                {QStringLiteral("z"), nZlozka}});
    // The folder is returned and not the desk's key, since the rest of the benchmark addresses a
    // desk by its folder.
    return nZlozka;
  }

  // nPocet documents of one line each already in folder nZlozka of desk nPokladna.
  void Naplan(int nZlozka, int nPocet) {
    owner.ExecScript(QStringLiteral("BEGIN"));
    const TSYS_Params p{{QStringLiteral("z"), nZlozka}, {QStringLiteral("n"), nPocet}};
    // The documents are written as 'R', because Zauctuj takes a document left in 'Z' anywhere in
    // the table as a failed posting. A key divisible by 3 makes an expense and the others
    // receipts: 300 gives 'V', 301 and 302 give 'P'.
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT :z, 2026, 'PX' || lpad(g::text, 7, '0'), 'Hotovosť', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, stav, datum, pokladna, mena, kurz, "
                   "  pocet_meny, typ, suma_dokl, suma_dokl_cm, kod_kv, dodatocne_kv) "
                   "SELECT s.cislo_subjektu, 'R', DATE '2026-03-01', k.cislo_subjektu, k.mena, 1, 1, "
                   "  CASE WHEN s.cislo_subjektu % 3 = 0 THEN 'V' ELSE 'P' END, 10, 10, 'XX', 'N' "
                   "FROM s, ksz.pokladne k WHERE k.zlozka_pk = :z"),
               p);
    owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, text_r, operacia, "
                              "suma_r, suma_r_cm) SELECT h.cislo_subjektu, 1, 'Hotovosť', CASE h.typ WHEN 'P' THEN '+' "
                              "ELSE '-' END, 10, 10 FROM ksz.pokladnicne_doklady_hlavicka h JOIN ksz.subjekty s "
                              "USING (cislo_subjektu) WHERE s.zlozka = :z"),
               p);
    // Without fresh statistics the planner would still judge the tables by their size before the
    // 100 000 documents.
    owner.ExecScript(QStringLiteral("COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.pokladnicne_doklady_hlavicka; "
                                    "ANALYZE ksz.pokladnicne_doklady_polozka"));
  }

  // nPocet more open issued invoices of 120.00 of the partner, symbols counting on.
  void Faktury(int nPocet) {
    owner.ExecScript(QStringLiteral("BEGIN"));
    // Numbers run from nFaktur + 1 to nFaktur + nPocet. A first call for 5 makes FA000001 to
    // FA000005, and substr from the third character turns them into the symbols VS000001 to
    // VS000005. lpad cuts a longer number to six digits, so the total must stay below a million
    // for the symbols to remain distinct.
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
    // Moved on only after the commit, so the count covers invoices that are really there.
    nFaktur += nPocet;
  }
};

// What the documents' saves took: per line save its trips and statements, the time.
struct TUlozenie {
  // Keys in the order of saving; Mnozinovo, Zauctuj and Storno work on this list.
  QList<int> aDoklady;
  // One entry for each saved line in both, at the same position.
  std::vector<qint64> aTrips, aPrikazy;
  double nMs = 0;
  int nInkas = 0;
};

// Line i of a receipt: +, I, P in turn.
const char* Operacia(int i) {
  static const char* a[] = {"+", "I", "P"};
  return a[i % 3];
}

// nDokladov receipts of nRiadkov lines each in folder nZlozka, saved line by line;
// the I lines pay the invoices from nPrvaFaktura on, found by their typed symbol.
void Uloz(TSession& s, int nZlozka, int nDokladov, int nRiadkov, int nPrvaFaktura, TUlozenie& u) {
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  // The time covers the whole work on the documents, with new lines and pairing, while the trips
  // below belong to FUpdate alone.
  t.start();
  for (int d = 0; d < nDokladov; ++d) {
    TUCT_PokladnaZaznam z;
    z.Vytvor();
    if (!z.FReset(nZlozka))
      throw EKolmar(QStringLiteral("no new document"));
    z.Pole("NAZOV").SetAsString(QStringLiteral("Tržba"));
    z.Pole("PARTNER").SetAsInteger(s.nPartner);
    // Looks the field of the current line up by name at each use, so no reference is kept from one
    // line to the next.
    const auto pole = [&z](const char* sPole) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(sPole)); };
    for (int i = 0; i < nRiadkov; ++i) {
      if (!z.FResetPolozka())
        throw EKolmar(QStringLiteral("line %1: no new line").arg(i + 1));
      const QString sOp = QLatin1String(Operacia(i));
      pole("OPERACIA").SetAsString(sOp);
      if (sOp == QLatin1String("I")) {
        pole("PARZNAK").SetAsString(QStringLiteral("VS%1").arg(nPrvaFaktura + u.nInkas++, 6, 10, QLatin1Char('0')));
        // The search gives the key of the invoice with that symbol, and VyberParovy then takes it
        // onto the line. Failing at either step ends the benchmark, as an unpaired line would
        // measure a different and perhaps cheaper save.
        const int nParovy = z.HladajParovy();
        if (nParovy <= 0 || !z.VyberParovy(nParovy))
          throw EKolmar(QStringLiteral("line %1: no invoice paired").arg(i + 1));
        // Less than the 120 of the invoice, so it stays open with 70.
        pole("SUMA_R").SetAsCurrency(Currency(50));
      } else {
        // A P line gets this amount and nothing more.
        pole("SUMA_R").SetAsCurrency(Currency(100));
        if (sOp == QLatin1String("+")) {
          pole("SADZBA").SetAsInteger(s.nKod);
          pole("UCET").SetAsInteger(s.nVynosy);
        }
      }
      // The mark is set right before the save, which leaves the traffic of FResetPolozka and of
      // the pairing out of the figures.
      trips.Reset();
      if (!z.FUpdate(true))
        throw EKolmar(QStringLiteral("line %1 not saved").arg(i + 1));
      u.aTrips.push_back(trips.Trips());
      u.aPrikazy.push_back(trips.Statements());
    }
    // Read after the last line, when the document has been saved.
    u.aDoklady << z.nCislo_subjektu;
  }
  u.nMs = Ms(t);
}

// The same documents written by set-based SQL, rolled back: its time.
double Mnozinovo(TSession& s, const QList<int>& aDoklady) {
  QElapsedTimer t;
  t.start();
  s.owner.ExecScript(QStringLiteral("BEGIN"));
  QStringList a;
  for (int n : aDoklady)
    a << QString::number(n);
  // An array literal such as {5,7,9}, which the statement casts to integer[].
  const QString sDoklady = QStringLiteral("{") + a.join(QLatin1Char(',')) + QStringLiteral("}");
  const TSYS_Params p{{QStringLiteral("d"), sDoklady}};
  // Register row, header and lines of a copy must share one key, so the new keys are drawn first
  // and kept beside the old ones. The rollback removes the table, but the sequence does not go
  // back, so these numbers stay used.
  s.owner.Exec(QStringLiteral(
                   "CREATE TEMP TABLE m ON COMMIT DROP AS SELECT h.cislo_subjektu AS stary, "
                   "nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu')) AS novy FROM "
                   "ksz.pokladnicne_doklady_hlavicka h WHERE h.cislo_subjektu = ANY (CAST(:d AS integer[]))"),
               p);
  // Each insert reads the saved rows through m, so the copy matches what Uloz wrote. Of the VAT
  // sums and payments only the register rows are written again. The update sets neuhr_suma to its
  // own value: the amount stays, yet the server writes the invoice row, as a payment would make it
  // do. The rollback closes the script and is part of the time.
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT m.novy, s.zlozka, s.rok, 'M' || s.refer, s.nazov, 0, 0 FROM m JOIN ksz.subjekty s ON s.cislo_subjektu = m.stary;"
      "INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, stav, datum, pokladna, mena, kurz, pocet_meny, "
      "  partner, typ, suma_dokl, suma_dokl_cm, kod_kv, dodatocne_kv) SELECT m.novy, h.stav, h.datum, h.pokladna, "
      "  h.mena, h.kurz, h.pocet_meny, h.partner, h.typ, h.suma_dokl, h.suma_dokl_cm, h.kod_kv, h.dodatocne_kv "
      "  FROM m JOIN ksz.pokladnicne_doklady_hlavicka h ON h.cislo_subjektu = m.stary;"
      "INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, text_r, operacia, parznak, sadzba, suma_r, "
      "  suma_r_cm, parovy, ucet) SELECT m.novy, p.riadok, p.text_r, p.operacia, p.parznak, p.sadzba, p.suma_r, "
      "  p.suma_r_cm, p.parovy, p.ucet FROM m JOIN ksz.pokladnicne_doklady_polozka p ON p.cislo_subjektu = m.stary;"
      "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 25, 2026, 'MD' || d.cislo_subjektu, "
      "  'DPH', 0, 0 FROM m JOIN ksz.suma_dph d ON d.prv_doklad = m.stary;"
      "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 32, 2026, 'MU' || u.cislo_subjektu, "
      "  'Úhrada', 0, 0 FROM m JOIN ksz.uhrady u ON u.prv_doklad = m.stary;"
      "UPDATE ksz.pohladavky_hlavicka h SET neuhr_suma = neuhr_suma FROM m JOIN ksz.pokladnicne_doklady_polozka p "
      "  ON p.cislo_subjektu = m.stary WHERE p.parovy = h.cislo_subjektu;"
      "ROLLBACK"));
  return Ms(t);
}

// The sum starts from a qint64, since accumulate adds in the type of its start value. An empty
// list gives 0 instead of a division by zero.
double Priemer(const std::vector<qint64>& a) {
  return a.empty() ? 0 : double(std::accumulate(a.begin(), a.end(), qint64(0))) / double(a.size());
}
// For an empty list max_element returns the end, which must not be read, hence the 0.
long long Najviac(const std::vector<qint64>& a) { return a.empty() ? 0 : *std::max_element(a.begin(), a.end()); }

// The posting run over aDoklady in double or single entry: round trips a document.
double Zauctuj(TSession& s, int nZlozka, const QList<int>& aDoklady, bool bJU, double& nMs) {
  // The overview is created by its registered name and given its class, folder and selected
  // documents directly, so no window has to be opened to post them.
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_PokladnaPrehlad"));
  p->nTriedaG = TUCT_PokladnaZaznam::nTrieda;
  p->nZlozkaG = nZlozka;
  p->aSubjekty = aDoklady;
  // Has to agree with the list set just before.
  p->nPocetSub = int(aDoklady.size());
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  // Clears what an earlier run left behind; RunFailed is asked below about this run alone.
  SYS_Error->ResetRun();
  SYS_AuditLog->StartAudit();
  bJU ? p->FUctujJU(true) : p->FUctuj(true);
  SYS_AuditLog->StopAudit();
  nMs = Ms(t);
  // Counts entered documents of the whole table, not of this run only. So the documents of one
  // desk must be posted before the next ones are measured. The query goes over the owner's
  // connection and does not add to the trips returned at the end.
  const qint64 nZapisane = TBenchPosting::Zapisane(s.owner, sHlavicka).size();
  if (SYS_Error->RunFailed() || nZapisane > 0) {
    // The message carries at most the first three rows of the audit log.
    QStringList aLog;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      aLog << r.sSprava;
    throw EKolmar(QStringLiteral("the posting failed (%1 documents left entered): %2")
                      .arg(nZapisane)
                      .arg(aLog.mid(0, 3).join(QStringLiteral(" | "))));
  }
  return double(trips.Trips()) / double(aDoklady.size());
}

// The posting's journal goes and the documents are entered again.
void Storno(TSession& s, const QList<int>& aDoklady) {
  QStringList a;
  for (int n : aDoklady)
    a << QString::number(n);
  const QString sIn = a.join(QLatin1Char(','));
  // The list stands in the statement three times, and one arg call fills all three places. An
  // empty list would leave IN () behind, which the server rejects, so there must be at least one
  // document. State 'Z' makes the documents ready for the second posting.
  s.owner.ExecScript(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM "
                                    "ksz.dennik WHERE prv_doklad IN (%1) UNION SELECT cislo_subjektu FROM ksz.ju_dennik "
                                    "WHERE prv_doklad IN (%1)); UPDATE ksz.pokladnicne_doklady_hlavicka SET stav = 'Z' "
                                    "WHERE cislo_subjektu IN (%1)")
                         .arg(sIn));
}

// Milliseconds of one desk, which main divides by those of the other.
struct TDesk {
  double nUlozenie = 0, nUctovanie = 0, nUctovanieJU = 0;
};

// Takes one batch of receipts through its whole life: saved, copied by SQL, posted in double
// entry, taken back and posted in single entry. It leaves them posted, so the next batch starts
// with no document in 'Z', as Zauctuj requires.
TDesk Desk(TSession& s, int nZlozka, const char* sNazov, int nDokladov, int nRiadkov, int nPrvaFaktura) {
  TUlozenie u;
  Uloz(s, nZlozka, nDokladov, nRiadkov, nPrvaFaktura, u);
  const double nSql = Mnozinovo(s, u.aDoklady);
  // The allowed worst save depends on the length of the receipt: 15 round trips up to 3 lines, 20
  // above.
  std::printf("  %s: %d receipts of %d lines saved in %.0f ms; a line's save %.1f round trips (worst %lld, goal: at "
              "most %d), %.1f statements (worst %lld, goal: at most 25); set-based SQL %.0f ms (ratio %.1f)\n",
              sNazov, nDokladov, nRiadkov, u.nMs, Priemer(u.aTrips), Najviac(u.aTrips), nRiadkov > 3 ? 20 : 15,
              Priemer(u.aPrikazy), Najviac(u.aPrikazy), nSql, u.nMs / nSql);
  TDesk d;
  d.nUlozenie = u.nMs;
  const double nTrips = Zauctuj(s, nZlozka, u.aDoklady, false, d.nUctovanie);
  Storno(s, u.aDoklady);
  // In single entry a line's account is its kind of income.
  s.owner.Exec(QStringLiteral("UPDATE ksz.pokladnicne_doklady_polozka p SET ucet = :t FROM ksz.subjekty s WHERE "
                              "s.cislo_subjektu = p.cislo_subjektu AND s.zlozka = :z AND p.operacia IN ('+', 'I')"),
               {{QStringLiteral("t"), s.nTrzby}, {QStringLiteral("z"), nZlozka}});
  // The mode is global and is put back afterwards, so that the next batch is saved under the same
  // mode as this one.
  const bool bJU = SYS_Global->IsJU();
  SYS_Global->SetJU(true);
  const double nTripsJU = Zauctuj(s, nZlozka, u.aDoklady, true, d.nUctovanieJU);
  SYS_Global->SetJU(bJU);
  std::printf("  %s: posting double entry %.0f ms, %.1f round trips a document; single entry %.0f ms, %.1f round trips "
              "a document (goal: at most 10)\n",
              sNazov, d.nUctovanie, nTrips, d.nUctovanieJU, nTripsJU);
  return d;
}

// The balance panel of folder nZlozka per call (median of 21) against its aggregate.
void Panel(TSession& s, int nZlozka, const char* sNazov) {
  std::vector<double> aPanel, aSql;
  // An odd number of runs has a true middle: after sorting, index 10 has ten values on either
  // side. Panel and aggregate take turns, so a change in load reaches both.
  for (int i = 0; i < 21; ++i) {
    QElapsedTimer t;
    t.start();
    (void)GetStavPokladne(nZlozka);
    aPanel.push_back(Ms(t));
    // The aggregate's time includes its own round trip, over the owner's connection.
    t.restart();
    (void)s.owner.Value(QStringLiteral(
        "SELECT sum(h.suma_dokl) FILTER (WHERE h.typ = 'P'), sum(h.suma_dokl) FILTER (WHERE h.typ = 'V') FROM "
        "ksz.pokladnicne_doklady_hlavicka h JOIN ksz.pokladne k ON k.cislo_subjektu = h.pokladna WHERE k.zlozka_pk = :z"),
        {{QStringLiteral("z"), nZlozka}});
    aSql.push_back(Ms(t));
  }
  std::sort(aPanel.begin(), aPanel.end());
  std::sort(aSql.begin(), aSql.end());
  std::printf("  balance panel of the %s: %.2f ms a call, its aggregate %.2f ms (ratio %.1f; goal: at most 2 and "
              "under 50 ms)\n",
              sNazov, aPanel[10], aSql[10], aPanel[10] / aSql[10]);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nDokladov = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nDlhych = argc > 2 ? std::atoi(argv[2]) : 100;
  try {
    // Created inside the try block, as building the session can raise EKolmar too.
    TSession s;
    const int nVelka = s.Pokladna(QStringLiteral("01")), nPrazdna = s.Pokladna(QStringLiteral("02"));
    s.Naplan(nVelka, 100000);
    const int nInkas = nDokladov + nDlhych * 17;
    s.Faktury(2 * nInkas);
    std::printf("cash documents saved line by line into a desk of 100 000 documents and an empty one\n");
    // The four batches pay separate ranges of invoices. By default the large desk takes 1 to 10
    // 000 here and 10 001 to 11 700 with its long receipts, the empty desk 11 701 to 21 700 and
    // then 21 701 to 23 400. A change to one start or count has to keep them apart.
    const TDesk v = Desk(s, nVelka, "large desk", nDokladov, 3, 1);
    const TDesk p = Desk(s, nPrazdna, "empty desk", nDokladov, 3, nInkas + 1);
    // A ratio near 1 means that the 100 000 older documents do not slow the work down.
    std::printf("  large desk against the empty one: saves %.2f, posting %.2f, single entry %.2f (goal: at most 1.3)\n",
                v.nUlozenie / p.nUlozenie, v.nUctovanie / p.nUctovanie, v.nUctovanieJU / p.nUctovanieJU);
    // The long receipts come after the comparison and only print their figures. By now the second
    // desk holds the short receipts saved above.
    Desk(s, nVelka, "large desk", nDlhych, 50, nDokladov + 1);
    Desk(s, nPrazdna, "empty desk", nDlhych, 50, nInkas + nDokladov + 1);
    Panel(s, nVelka, "large desk");
    Panel(s, nPrazdna, "empty desk");
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_pokladnicne_doklady: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
