// Input VAT documents (default 2 000 of five lines) saved headless through their
// record, each in one save with all its lines (and, once, line by line through the
// record form), and posted in bulk through their overview, into an
// empty client and into one that already holds 200 000 VAT records (default), and
// fewer documents of 50 lines: the time of the saves and of the posting, the round
// trips per document and the statements per line as the working session's
// connection counts them, and, in the same run, the time of set-based SQL writing
// the same register, document, line, VAT-record and journal rows, with the ratio of
// the two. Through the delaying proxy of bench/run.sh ($KOLMARX_BENCH_PROXY) it
// saves and posts five-line documents in three runs and prints the median
// milliseconds per document and the documents posted per second.
//   bench_vat_doklady [documents] [VAT records]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct TSession : TBenchSession {
  int nKod = 0, nKontacia = 0;
  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 3, 10));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2025, 'A', '013'), (2026, 'A', '001');"));
    TestUcet(owner, QStringLiteral("343020"), 2020);
    TestUcet(owner, QStringLiteral("518001"), 2020);
    owner.ExecScript(QStringLiteral(
        "WITH k AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  VALUES (26, 2026, '920', 'DPH 20 %', 0, 0) RETURNING cislo_subjektu), "
        "h AS (INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) SELECT cislo_subjektu, 'VST' FROM k "
        "  RETURNING cislo_subjektu) "
        "INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
        "  SELECT h.cislo_subjektu, 1, DATE '2025-01-01', 20, u.cislo_subjektu FROM h "
        "  JOIN ksz.subjekty u ON u.zlozka = 17 AND u.refer = '343020';"
        "WITH k AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  VALUES (18, 2026, 'K518', 'Náklady', 0, 0) RETURNING cislo_subjektu), "
        "h AS (INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) SELECT cislo_subjektu FROM k RETURNING cislo_subjektu) "
        "INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) "
        "  SELECT h.cislo_subjektu, 1, 0, u.cislo_subjektu FROM h JOIN ksz.subjekty u ON u.zlozka = 17 AND u.refer = '518001';"));
    nKod = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = '920'")).toInt();
    nKontacia = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 18")).toInt();
  }

  // nPocet VAT records of an earlier year's documents, with their register rows.
  void Zaznamy(int nPocet) {
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 25, 2025, lpad(g::text, 8, '0'), '', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                   "  RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
                   "  zaklad_cm, dph_cm, upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
                   "SELECT cislo_subjektu, -cislo_subjektu, 1, DATE '2025-06-01', 100, 20, 20, 100, 20, 20, '006', 2025, "
                   "  'N', 'N', 'VST' FROM s"),
               {{QStringLiteral("n"), nPocet}});
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.suma_dph"));
  }

  // The documents of nRiadkov lines saved headless through the record of class 39,
  // each in one save with all its lines, as code writes one, or, with bFormular,
  // line by line through its record form, as a user saves them; with pStopa the
  // statements of the middle document's save (of its third line, line by line).
  QList<int> Uloz(int nPocet, int nRiadkov, bool bFormular, QStringList* pStopa = nullptr,
                  QList<qint64>* pRiadky = nullptr) {
    QList<int> a;
    std::unique_ptr<TSYS_SubjektForm> pForm;
    std::unique_ptr<TSYS_Zaznam> pZaznam;
    TSYS_DokladZaznam* z = nullptr;
    TSYS_DokladForm* f = nullptr;
    if (bFormular) {
      if (!CreateTriedaForm(39, pForm))
        throw EKolmar(QStringLiteral("no form of class 39"));
      f = &dynamic_cast<TSYS_DokladForm&>(*pForm);
    } else {
      pZaznam = CreateTriedaZaznam(39);
      z = dynamic_cast<TSYS_DokladZaznam*>(pZaznam.get());
      if (!z)
        throw EKolmar(QStringLiteral("no document record of class 39"));
    }
    TSYS_DataSet& hlavicka = f ? f->Hlavicka : z->Hlavicka;
    TSYS_DataSet& polozka = f ? f->Polozka : z->Polozka;
    for (int i = 0; i < nPocet; ++i) {
      const bool bStopa = pStopa && i == nPocet / 2;
      std::optional<TBenchStopa> celaStopa;
      if (bStopa && z)
        celaStopa.emplace(module.SQLConnect, *pStopa);
      if (!(f ? f->FReset(40) : z->FReset(40)))
        throw EKolmar(QStringLiteral("no new document"));
      hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
      hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 1, 10 + i % 20));
      for (int r = 1; r <= nRiadkov; ++r) {
        std::optional<TBenchStopa> stopa;
        if (bStopa && f && r == 3)
          stopa.emplace(module.SQLConnect, *pStopa);
        const TBenchTrips riadok(module.SQLConnect);
        if (!(f ? f->FResetPolozka() : z->FResetPolozka()))
          throw EKolmar(QStringLiteral("no new line"));
        polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(nKod);
        polozka.FieldByName(QStringLiteral("odsek")).SetAsString(QStringLiteral("1"));
        polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(10 * r));
        polozka.FieldByName(QStringLiteral("kontacia")).SetAsInteger(nKontacia);
        if (!(f ? f->FUpdate(true) : z->PostPolozka()))
          throw EKolmar(QStringLiteral("a line was not saved"));
        if (bStopa && f && pRiadky)
          *pRiadky << riadok.Statements();
      }
      if (z && !z->FUpdate(true))
        throw EKolmar(QStringLiteral("a document was not saved"));
      a << (f ? f->nCislo_subjektu : z->nCislo_subjektu);
    }
    return a;
  }

  void Uctuj(const QList<int>& aDoklady) {
    TSYS_UctovanieDavka davka(39, aDoklady);
    davka.bKontrola = true;
    SYS_AuditLog->StartAudit();
    {
      // With $KOLMARX_BENCH_STOPA_UCTOVANIA set, the statements of each posting run by trip.
      QStringList aStopa;
      std::optional<TBenchStopa> stopa;
      if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA_UCTOVANIA"))
        stopa.emplace(module.SQLConnect, aStopa);
      SYS_Uctovanie()->FUctuj(davka);
      stopa.reset();
      for (const QString& sRiadok : aStopa)
        std::printf("      %s\n", qPrintable(sRiadok));
    }
    SYS_AuditLog->StopAudit();
    const int nZauctovane =
        owner.Value(QStringLiteral("SELECT count(*) FROM ksz.danove_doklady_hlavicka WHERE stav = 'R'")).toInt();
    if (nZauctovane < aDoklady.size())
      throw EKolmar(QStringLiteral("only %1 documents posted").arg(nZauctovane));
  }

  // The same rows written by set-based SQL: register rows, headers and lines of
  // nPocet posted documents of nRiadkov lines, their VAT records and their journal lines.
  void Mnozinovo(int nPocet, int nRiadkov) {
    owner.ExecScript(QStringLiteral("BEGIN"));
    owner.Exec(QStringLiteral(
                   "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 40, 2026, 'SQL' || lpad(g::text, 5, '0'), 'Samozdanenie', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu), "
                   "h AS (INSERT INTO ksz.danove_doklady_hlavicka (cislo_subjektu, typ, stav, datum, suma, kurz, pocet_meny) "
                   "  SELECT cislo_subjektu, 'U', 'R', DATE '2026-01-10', 30, 1, 1 FROM d RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.danove_doklady_polozka (cislo_subjektu, riadok, text_r, sadzba, odsek, suma_r, "
                   "  suma_r_cm, kontacia, dph, dph_cm) "
                   "SELECT h.cislo_subjektu, r, 'Samozdanenie', :kod, '1', 10 * r, 10 * r, :kont, 2 * r, 2 * r "
                   "  FROM h CROSS JOIN generate_series(1, CAST(:r AS integer)) r"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("kod"), nKod}, {QStringLiteral("kont"), nKontacia},
                {QStringLiteral("r"), nRiadkov}});
    // The register rows carry their line in the name until the records are written.
    owner.Exec(QStringLiteral(
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 25, 2026, 'S' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM ksz.danove_doklady_polozka p "
        "  JOIN ksz.danove_doklady_hlavicka h USING (cislo_subjektu) JOIN ksz.subjekty d ON d.cislo_subjektu = h.cislo_subjektu "
        "  WHERE d.refer LIKE 'SQL%' RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, zaklad_cm, dph_cm, "
        "  upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
        "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-01-10', p.suma_r, p.dph, p.dph, p.suma_r, p.dph, "
        "  p.dph, '001', 2026, 'N', 'N', 'VST' FROM s JOIN ksz.danove_doklady_polozka p ON p.cislo_objektu = s.nazov::integer"));
    owner.Exec(QStringLiteral(
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 23, 2026, 'D' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM ksz.danove_doklady_polozka p "
        "  JOIN ksz.subjekty d ON d.cislo_subjektu = p.cislo_subjektu WHERE d.refer LIKE 'SQL%' "
        "  RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, datum, typ_riadku, mesiac) "
        "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, k.ucet, t.ucet, p.dph, DATE '2026-01-10', 'Z', 1 FROM s "
        "  JOIN ksz.danove_doklady_polozka p ON p.cislo_objektu = s.nazov::integer "
        "  JOIN ksz.kody_dph_polozka k ON k.cislo_subjektu = p.sadzba "
        "  JOIN ksz.kontacia_polozka t ON t.cislo_subjektu = p.kontacia"));
    owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE zlozka IN (23, 25) AND rok = 2026 AND "
                              "(refer LIKE 'S%' OR refer LIKE 'D%')"));
    owner.ExecScript(QStringLiteral("COMMIT"));
  }
};

struct TBeh {
  int nDokladov = 0, nRiadkov = 0;
  bool bFormular = false;
  double nUlozenie = 0, nUctovanie = 0, nMnozinovo = -1;
  qint64 nTripsUlozenie = 0, nTripsUctovanie = 0, nPrikazy = 0, nBezSavepointov = 0;
  QStringList aStopa; // the statements of one line's save
  QList<qint64> aRiadky; // the statements of each line's start and save, of the traced document
  double MsNaDoklad() const { return (nUlozenie + nUctovanie) / nDokladov; }
};

// bMnozinovo: the set-based SQL of the same rows after them, in the same client;
// bStopa: the statements of one document's save kept; bFormular: saved line by line
// through the form.
TBeh Beh(int nDokladov, int nRiadkov, int nZaznamov, bool bMnozinovo, bool bStopa = false, bool bFormular = false) {
  TSession s;
  if (nZaznamov > 0)
    s.Zaznamy(nZaznamov);
  TBeh b;
  b.nDokladov = nDokladov;
  b.nRiadkov = nRiadkov;
  b.bFormular = bFormular;
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  const QList<int> aDoklady = s.Uloz(nDokladov, nRiadkov, bFormular, bStopa ? &b.aStopa : nullptr, &b.aRiadky);
  b.nUlozenie = Ms(t);
  b.nTripsUlozenie = trips.Trips();
  const qint64 nTrips = trips.Trips();
  t.restart();
  s.Uctuj(aDoklady);
  b.nUctovanie = Ms(t);
  b.nTripsUctovanie = trips.Trips() - nTrips;
  b.nPrikazy = trips.Statements();
  b.nBezSavepointov = trips.WithoutSavepoints();
  if (bMnozinovo) {
    t.restart();
    s.Mnozinovo(nDokladov, nRiadkov);
    b.nMnozinovo = Ms(t);
  }
  return b;
}

void Vypis(const char* sNazov, const TBeh& b, int nCielTrips) {
  const double nSpolu = b.nUlozenie + b.nUctovanie;
  const int nRiadkov = b.nDokladov * b.nRiadkov;
  std::printf("  %-34s saved %8.0f ms, posted %8.0f ms (%.2f ms/line)", sNazov, b.nUlozenie, b.nUctovanie,
              nSpolu / nRiadkov);
  if (b.nMnozinovo >= 0)
    std::printf("; set-based SQL %6.0f ms; ratio %.1f", b.nMnozinovo, nSpolu / b.nMnozinovo);
  const double nUlozenie = double(b.nTripsUlozenie) / b.nDokladov, nUctovanie = double(b.nTripsUctovanie) / b.nDokladov;
  std::printf("\n    round trips per document: %.1f saved + %.1f posted = %.1f (goal: at most %d); %.2f per line saved\n",
              nUlozenie, nUctovanie, nUlozenie + nUctovanie, nCielTrips, double(b.nTripsUlozenie) / nRiadkov);
  std::printf("    statements per line: %.1f (%.1f without statement savepoints; goal: at most 25)\n",
              double(b.nPrikazy) / nRiadkov, double(b.nBezSavepointov) / nRiadkov);
  if (!b.aRiadky.isEmpty()) {
    QStringList a;
    for (qint64 n : b.aRiadky)
      a << QString::number(n);
    std::printf("    statements of each line's start and save: %s\n", qPrintable(a.join(QStringLiteral(", "))));
  }
  if (!b.aStopa.isEmpty())
    std::printf("    the statements of %s, by trip:\n      %s\n",
                b.bFormular ? "the save of a document's third line" : "a document from its start to its save",
                qPrintable(b.aStopa.join(QStringLiteral("\n      "))));
}

// Five-line documents through the proxy, three runs: the median milliseconds per
// document saved and posted, and documents posted per second.
void CezProxy(int nDokladov, double nDelay) {
  std::vector<double> aMs, aZaSekundu;
  TBeh b;
  for (int i = 0; i < 3; ++i) {
    b = Beh(nDokladov, 5, 0, false);
    aMs.push_back(b.MsNaDoklad());
    aZaSekundu.push_back(nDokladov / (b.nUctovanie / 1000.0));
  }
  std::printf("  through a proxy delaying each packet by %g ms (median of 3 runs):\n", nDelay);
  std::printf("    %.0f ms per 5-line document saved and posted; posting %.1f documents/s\n", Median(aMs),
              Median(aZaSekundu));
  Vypis("the last run", b, 15);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nDokladov = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int nZaznamov = argc > 2 ? std::atoi(argv[2]) : 200000;
  try {
    std::printf("VAT documents: %d input VAT documents of 5 lines, saved headless and posted\n", nDokladov);
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0) {
      CezProxy(nDokladov, nDelay);
      return 0;
    }
    Vypis("into an empty client", Beh(nDokladov, 5, 0, true, true), 15);
    // What the form costs, saving each line as it is entered.
    Vypis("line by line through the form", Beh(nDokladov, 5, 0, false, true, true), 15);
    if (nZaznamov > 0)
      Vypis(qPrintable(QStringLiteral("beside %1 VAT records").arg(nZaznamov)), Beh(nDokladov, 5, nZaznamov, true), 15);
    const int nDlhych = std::max(1, nDokladov / 10);
    Vypis(qPrintable(QStringLiteral("%1 documents of 50 lines").arg(nDlhych)), Beh(nDlhych, 50, 0, true), 20);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_doklady: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
