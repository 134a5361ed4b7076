// Bulk posting of received invoices (class 32; default 10 000) of three lines, every
// third drawing a provided advance with its VAT, into an empty journal and into one
// that already holds a million lines (default): the time, the round trips per
// invoice and the statements per journal line as the working session's connection
// counts them, the time ratio of the two journals, and the time of set-based SQL
// writing the same journal rows with the ratio of the two. Then the open-payables
// sum of the client state (TSYS_StavKlienta::Zavazky) over 50 000 payables (default)
// against the bare aggregate of the same sums in one plain statement, median of 30
// calls each.
//   bench_prijate_faktury [invoices] [journal lines] [payables]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_StavKlienta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

constexpr int nZlozka = 31, nTrieda = 32;
// The table is named once because it serves twice: TBenchPosting::Zapisane reads the saved
// invoices from it and Uctuj posts invoices whose heading rows lie there.
const QString sHlavicka = QStringLiteral("ksz.zavazky_hlavicka");

// A working session with everything an invoice of 2026 refers to. The constructor fills nKod,
// nPartner and nKontacia, and both Faktury and the free function Zavazky write these ids into
// their rows, so the fields must not change between the constructor and those calls.
struct TSession : TBenchSession {
  int nKod = 0, nPartner = 0, nKontacia = 0;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, cerpanie_kr_ucet) "
        "VALUES (2026, 'A', '006', 'N')"));
    const int nUcetDPH = TestUcet(owner, QStringLiteral("343010"), 2020);
    const int nNaklady = TestUcet(owner, QStringLiteral("501001"), 2020);
    // One row per year holds these accounts, so an existing row for 2026 is overwritten rather
    // than failing on the duplicate. The parameter :p is bound once and fills both advance
    // columns, so the advance and its VAT go to the same account.
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_dod, ucet_pospred, ucet_pospred_dph) "
                              "VALUES (2026, :d, :p, :p) ON CONFLICT (rok) DO UPDATE SET ucet_dod = excluded.ucet_dod, "
                              "ucet_pospred = excluded.ucet_pospred, ucet_pospred_dph = excluded.ucet_pospred_dph"),
               {{QStringLiteral("d"), TestUcet(owner, QStringLiteral("321001"), 2020)},
                {QStringLiteral("p"), TestUcet(owner, QStringLiteral("314001"), 2020)}});
    nKod = KodDPH(nUcetDPH);
    // The side is switched to 'VST' so that it agrees with the strana value that Faktury writes
    // into each VAT record.
    owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_hlavicka SET strana = 'VST' WHERE cislo_subjektu = :k"),
               {{QStringLiteral("k"), nKod}});
    nKontacia = Zaznam(18, QStringLiteral("K501"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontacia}});
    // The template has a single line with the amount 0 and the expense account. Invoice lines
    // point to it through their kontacia column.
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
               {{QStringLiteral("k"), nKontacia}, {QStringLiteral("u"), nNaklady}});
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, icdph, "
                              "dni_splatnosti) VALUES (:p, 'Dodávateľ', '12345678', '2020123456', 'SK2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
  }

  // nPocet unposted received invoices as their record saves them: lines of 100 and 50
  // with the 20 % input code and the expense template, and a third line of 30 without
  // VAT, or, in every third invoice, drawing a provided advance of 120 with its VAT;
  // the VAT records of the lines.
  void Faktury(int nPocet) {
    // The loading statements depend on each other's rows, and one transaction makes them visible
    // to others together or not at all.
    owner.ExecScript(QStringLiteral("BEGIN"));
    // The running number travels through the CTE inside refer, because RETURNING gives back
    // columns of the inserted row and not the generator's g. Number 4 becomes 'DF000004', substr
    // from position 3 gives '000004' and parznak '2000004'; 4 % 3 is 1, so z is 0. The total 210
    // of such an invoice is 100 + 50, their 20 % VAT of 30, and the third line of 30.
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 31, 2026, 'DF' || lpad(g::text, 6, '0'), 'Nákup tovaru', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, "
                   "  d_evidencie, d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, "
                   "  suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, mena) "
                   "SELECT cislo_subjektu, :p, '2' || substr(refer, 3), DATE '2026-06-10', DATE '2026-06-08', "
                   "  DATE '2026-06-10', DATE '2026-06-24', 'Z', 210, 210, z, z, 210 + z, 210 + z, 210 + z, 210 + z, "
                   "  1, 1, 'F', :m FROM s, LATERAL (SELECT CASE WHEN substr(refer, 3)::integer % 3 = 0 THEN -120 "
                   "  ELSE 0 END AS z) x"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    // The provided advances of the drawing invoices, each drawn whole.
    owner.Exec(QStringLiteral(
        "WITH f AS (SELECT h.cislo_subjektu, h.parznak FROM ksz.zavazky_hlavicka h WHERE h.zaloha_suma <> 0), "
        "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 29, 2026, 'ZAL' || f.parznak, f.cislo_subjektu::text, 0, 0 FROM f RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, d_vystav, mena, datum_kurzu, kurz, suma, "
        "  suma_cm, suma_cerp, suma_cerp_cm, sadzba) "
        "SELECT cislo_subjektu, 'U', :p, 'Z' || nazov, DATE '2026-03-01', :m, DATE '2026-03-01', 1, 120, 120, 120, "
        "  120, :kod FROM s"),
        {{QStringLiteral("p"), nPartner}, {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
         {QStringLiteral("kod"), nKod}});
    owner.Exec(QStringLiteral(
        "INSERT INTO ksz.zavazky_polozka (cislo_subjektu, riadok, text_r, sadzba, odsek, kontacia, zaloha, suma_r, "
        "  suma_r_cm, zal_suma, zal_rozdiel) "
        "SELECT h.cislo_subjektu, r, 'Tovar', CASE WHEN r < 3 OR z.cislo_subjektu IS NOT NULL THEN CAST(:kod AS integer) END, "
        "  CASE WHEN r < 3 OR z.cislo_subjektu IS NOT NULL THEN '1' END, "
        "  CASE WHEN r < 3 OR z.cislo_subjektu IS NULL THEN CAST(:k AS integer) END, CASE WHEN r = 3 THEN z.cislo_subjektu END, "
        "  v.s, v.s, CASE WHEN r = 3 AND z.cislo_subjektu IS NOT NULL THEN -120 END, 0 "
        "FROM ksz.zavazky_hlavicka h CROSS JOIN generate_series(1, 3) r "
        "  LEFT JOIN ksz.subjekty zs ON r = 3 AND zs.zlozka = 29 AND zs.nazov = h.cislo_subjektu::text "
        "  LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = zs.cislo_subjektu, "
        "  LATERAL (SELECT CASE r WHEN 1 THEN 100 WHEN 2 THEN 50 ELSE CASE WHEN z.cislo_subjektu IS NULL THEN 30 "
        "    ELSE -120 END END AS s) v"),
        {{QStringLiteral("kod"), nKod}, {QStringLiteral("k"), nKontacia}});
    // One VAT record for each line with a VAT code, matched back through the line id kept in
    // nazov. Ordinary lines hold the net amount: 100 gives base 100 and VAT 20, and 50 gives 50
    // and 10. A drawing line holds the gross amount, so -120 splits into -120 * 5 / 6 = -100 and
    // -120 / 6 = -20. For a line without an advance cerp is NULL, not false, and both CASE
    // expressions then take their ELSE branch.
    owner.Exec(QStringLiteral(
        "WITH p AS (SELECT p.cislo_objektu, p.cislo_subjektu, p.riadok, p.suma_r, p.zaloha > 0 AS cerp "
        "  FROM ksz.zavazky_polozka p WHERE p.sadzba IS NOT NULL), "
        "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 25, 2026, 'S' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM p RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, zaklad_cm, "
        "  dph_cm, upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
        "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-06-10', b.z, b.d, b.d, b.z, b.d, b.d, '006', "
        "  2026, 'N', CASE WHEN p.cerp THEN 'A' ELSE 'N' END, 'VST' FROM s JOIN p ON p.cislo_objektu = s.nazov::integer, "
        "  LATERAL (SELECT CASE WHEN p.cerp THEN p.suma_r * 5 / 6 ELSE p.suma_r END AS z, "
        "    CASE WHEN p.cerp THEN p.suma_r / 6 ELSE p.suma_r / 5 END AS d) b"));
    // The names served only as carriers of ids between the statements. They may be cleared only
    // here, after the invoice lines have found their advances by them; from now on nothing can be
    // matched through nazov.
    owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE zlozka IN (25, 29) AND rok = 2026"));
    owner.ExecScript(QStringLiteral("COMMIT"));
    // Fresh statistics keep the planner from working with the row counts from before the bulk
    // load. The journal is included because main fills the large one before it calls Faktury, so
    // this is also where its million lines are analysed.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik; ANALYZE ksz.zavazky_hlavicka; "
                                    "ANALYZE ksz.zavazky_polozka; ANALYZE ksz.suma_dph; ANALYZE ksz.zalohy"));
  }
};

TBenchPosting Uctuj(TSession& s, const QList<int>& aFaktury) {
  return TBenchPosting::Uctuj(s, nTrieda, aFaktury, sHlavicka);
}

// nPocet payables of 2026 in folder 31: received invoices, other payables and, every
// fifth, received advance invoices, most of them open, and a few received advances;
// statistics and the visibility map as after months of work.
void Zavazky(TSession& s, int nPocet) {
  // The type tests run in order, so number 35, divisible by both 5 and 7, becomes 'Z' and not 'I'.
  // Every fourth payable has nothing left to pay. Number 1 000 is issued for 100 + 1000 % 900 =
  // 200. The issue date moves by at most 359 days, to 26 December, so every payable lies within
  // the year-end limit of the bare aggregate.
  s.owner.Exec(QStringLiteral(
                   "WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 31, 2026, 'Z' || lpad(g::text, 7, '0'), 'Nákup', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, typ, partner, parznak, d_vyhotovenia, d_splatnosti, "
                   "  stav, suma, suma_cm, neuhr_suma, neuhr_suma_cm, mena) "
                   "SELECT cislo_subjektu, CASE WHEN g % 5 = 0 THEN 'Z' WHEN g % 7 = 0 THEN 'I' ELSE 'F' END, :p, "
                   "  substr(refer, 2), DATE '2026-01-01' + g % 360, DATE '2026-01-15' + g % 360, 'Z', 100 + g % 900, "
                   "  100 + g % 900, CASE WHEN g % 4 = 0 THEN 0 ELSE 100 + g % 900 END, "
                   "  CASE WHEN g % 4 = 0 THEN 0 ELSE 100 + g % 900 END, :m "
                   "FROM r, LATERAL (SELECT substr(refer, 2)::integer AS g) x"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("p"), s.nPartner},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
  // Each of these advances has 300 paid and 100 drawn, so it adds 200 to the open sum, and all 500
  // add 100 000.
  s.owner.Exec(QStringLiteral(
                   "WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 29, 2026, 'ZI' || g, '', 0, 0 FROM generate_series(1, 500) g RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, d_vystav, mena, suma, suma_cm, "
                   "  suma_cerp, suma_cerp_cm) "
                   "SELECT cislo_subjektu, 'I', :p, 'ZI', DATE '2026-02-01', :m, 300, 300, 100, 100 FROM r"),
               {{QStringLiteral("p"), s.nPartner}, {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
  // VACUUM refuses to run inside a transaction block, and several statements sent as one query
  // string count as one block. Each table therefore gets a call of its own.
  for (const char* sTabulka : {"ksz.subjekty", "ksz.zavazky_hlavicka", "ksz.zalohy"})
    s.owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
}

// The median of 30 calls of fVolanie, in milliseconds.
template <typename F> double Median30(F fVolanie) {
  std::vector<double> a;
  // A few slow outliers among the 30 runs, such as a first one with cold pages, do not move the
  // median as they would an average.
  for (int i = 0; i < 30; ++i) {
    QElapsedTimer t;
    t.start();
    fVolanie();
    a.push_back(Ms(t));
  }
  return Median(a);
}

// Runs in a session of its own, so the payables here are not mixed with the invoices of the
// posting runs. It first proves that both ways give the same sum and only then measures them.
void SumaZavazkov(int nPocet) {
  TSession s;
  Zavazky(s, nPocet);
  // Both the check and the timed bare statement go through the working session's connection, not
  // through the owner's, which only loads the data.
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The same sums as one plain statement with the values written in.
  const QString sBare = QStringLiteral(
      "SELECT (SELECT coalesce(sum(neuhr_suma), 0) FROM ksz.zavazky_hlavicka WHERE coalesce(neuhr_suma, 0) <> 0 "
      "AND typ IS DISTINCT FROM 'Z' AND d_vyhotovenia <= DATE '2026-12-31') + (SELECT coalesce(sum(coalesce(suma, 0)), 0) "
      "- coalesce(sum(coalesce(suma_cerp, 0)), 0) FROM ksz.zalohy WHERE typ = 'I' AND coalesce(suma, 0) <> "
      "coalesce(suma_cerp, 0) AND d_vystav <= DATE '2026-12-31')");
  // The comparison comes before any timing, because a ratio between two different sums would say
  // nothing. A recorded error or a different amount throws, and main turns that into exit code 1.
  // The two calls also bring the pages into the cache before the measured ones.
  const Currency nSuma = TSYS_StavKlienta::Zavazky(false);
  if (SYS_Error->Failed() || nSuma != c.Exec(sBare).AsCurrency(0, 0))
    throw EKolmar(QStringLiteral("the open-payables sum differs from the bare aggregate"));
  // The result is dropped here, since the value was already compared above and only the duration
  // matters.
  const double nRutina = Median30([] { TSYS_StavKlienta::Zavazky(false); });
  const double nHola = Median30([&] { c.Exec(sBare); });
  std::printf("open-payables sum over %d payables, median of 30 calls\n", nPocet);
  std::printf("  bare aggregate (one plain statement)          %8.2f ms\n", nHola);
  // The goals are only printed next to the figures. Missing them does not change the exit code.
  std::printf("  TSYS_StavKlienta::Zavazky                     %8.2f ms   ratio %.2f (goal: at most 2, under 100 ms)\n",
              nRutina, nRutina / nHola);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  // A count of 0 switches its part off: no invoices skips both posting runs, no journal lines
  // skips the second run and its ratio, and no payables skips the sum. std::atoi returns 0 for
  // text that is not a number, so such an argument skips the part too.
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nRiadkov = argc > 2 ? std::atoi(argv[2]) : 1000000;
  const int nZavazkov = argc > 3 ? std::atoi(argv[3]) : 50000;
  try {
    std::printf("posting of received invoices: %d invoices of 3 lines, every third drawing an advance, bulk\n",
                nFaktur);
    // A negative value means that no proxy is in use, and the line is left out. A delay of 0 is
    // still reported.
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("  through a proxy delaying each packet by %g ms\n", nDelay);
    if (nFaktur > 0) {
      // Declared outside the inner block because its time is needed for the ratio after the
      // session that produced it has ended.
      TBenchPosting prazdny;
      {
        // The block ends this session before the next one is constructed, so the two never exist
        // side by side.
        TSession s;
        s.Faktury(nFaktur);
        prazdny = Uctuj(s, TBenchPosting::Zapisane(s.owner, sHlavicka));
        prazdny.Vypis("into an empty journal", nFaktur, "invoices");
      }
      if (nRiadkov > 0) {
        TSession s;
        // The journal must be filled before Faktury, whose closing ANALYZE then sees it at full
        // size. In the opposite order the planner would post against statistics of a journal that
        // was still empty.
        CreateBenchDennik(s.owner, nRiadkov);
        s.Faktury(nFaktur);
        const TBenchPosting plny = Uctuj(s, TBenchPosting::Zapisane(s.owner, sHlavicka));
        plny.Vypis(qPrintable(QStringLiteral("into a journal of %1 lines").arg(nRiadkov)), nFaktur, "invoices");
        // With 10 s into the empty journal and 12 s into the large one the ratio is 1.20, within
        // the goal. Both runs post the same number of identically built invoices, so the size of
        // the journal is what differs.
        std::printf("  time ratio large / empty journal: %.2f (goal: at most 1.3)\n", plny.nMs / prazdny.nMs);
      }
    }
    if (nZavazkov > 0)
      SumaZavazkov(nZavazkov);
  } catch (const EKolmar& e) {
    // Errors go to stderr, which keeps them apart from the figures when the output is redirected.
    std::fprintf(stderr, "bench_prijate_faktury: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
