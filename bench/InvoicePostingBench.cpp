// Bulk posting of issued invoices (class 31; default 10 000) of three lines, every
// third drawing a received advance with its VAT, into an empty journal and into one
// that already holds a million lines (default): the time, the round trips per
// invoice and the statements per journal line as the working session's connection
// counts them, the time ratio of the two journals, and the time of set-based SQL
// writing the same journal rows with the ratio of the two. Then the overview of a
// folder of 20 000 invoices (default): the folder window to its first painted
// screen against opening the same list statement in a bare dataset, median of three.
// Through the delaying proxy of bench/run.sh ($KOLMARX_BENCH_PROXY) the posting runs
// against a network's trips.
// With "stopa" as the fourth argument it prints the statements of posting one
// ordinary and one drawing invoice, by trip.
//   bench_faktury_uctovanie [invoices] [journal lines] [invoices in the listed folder] [stopa]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int nZlozka = 30;
const QString sHlavicka = QStringLiteral("ksz.pohladavky_hlavicka");

struct TSession : TBenchSession {
  int nKod = 0, nPartner = 0, nKontacia = 0;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, cerpanie_kr_ucet) "
        "VALUES (2026, 'A', '006', 'N')"));
    const int nUcetDPH = TestUcet(owner, QStringLiteral("343020"), 2020);
    const int nTrzby = TestUcet(owner, QStringLiteral("604001"), 2020);
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_pripred, ucet_pripred_dph) "
                              "VALUES (2026, :o, :p, :p) ON CONFLICT (rok) DO UPDATE SET ucet_odb = excluded.ucet_odb, "
                              "ucet_pripred = excluded.ucet_pripred, ucet_pripred_dph = excluded.ucet_pripred_dph"),
               {{QStringLiteral("o"), TestUcet(owner, QStringLiteral("311001"), 2020)},
                {QStringLiteral("p"), TestUcet(owner, QStringLiteral("324001"), 2020)}});
    nKod = KodDPH(nUcetDPH);
    nKontacia = Zaznam(18, QStringLiteral("K604"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontacia}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
               {{QStringLiteral("k"), nKontacia}, {QStringLiteral("u"), nTrzby}});
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, icdph, "
                              "dni_splatnosti) VALUES (:p, 'Odberateľ', '12345678', '2020123456', 'SK2020123456', 30)"),
               {{QStringLiteral("p"), nPartner}});
  }

  // nPocet unposted invoices as their record saves them: lines of 100 and 50 with the
  // 20 % code and the sales template, and a third line of 30 without VAT, or, in every
  // third invoice, drawing an advance of 120 with its VAT; the VAT records of the lines.
  void Faktury(int nPocet) {
    owner.ExecScript(QStringLiteral("BEGIN"));
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 30, 2026, 'OF' || lpad(g::text, 6, '0'), 'Predaj tovaru', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, "
                   "  d_evidencie, d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, "
                   "  suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, mena) "
                   "SELECT cislo_subjektu, :p, '1' || substr(refer, 3), DATE '2026-06-10', DATE '2026-06-10', "
                   "  DATE '2026-06-10', DATE '2026-07-10', 'Z', 210, 210, z, z, 210 + z, 210 + z, 210 + z, 210 + z, "
                   "  1, 1, 'F', :m FROM s, LATERAL (SELECT CASE WHEN substr(refer, 3)::integer % 3 = 0 THEN -120 "
                   "  ELSE 0 END AS z) x"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("p"), nPartner},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    // The advances of the drawing invoices, each drawn whole.
    owner.Exec(QStringLiteral(
        "WITH f AS (SELECT h.cislo_subjektu, h.parznak FROM ksz.pohladavky_hlavicka h WHERE h.zaloha_suma <> 0), "
        "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 29, 2026, 'ZAL' || f.parznak, f.cislo_subjektu::text, 0, 0 FROM f RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, d_vystav, mena, datum_kurzu, kurz, suma, "
        "  suma_cm, suma_cerp, suma_cerp_cm, sadzba) "
        "SELECT cislo_subjektu, 'I', :p, 'Z' || nazov, DATE '2026-03-01', :m, DATE '2026-03-01', 1, 120, 120, 120, "
        "  120, :kod FROM s"),
        {{QStringLiteral("p"), nPartner}, {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
         {QStringLiteral("kod"), nKod}});
    owner.Exec(QStringLiteral(
        "INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, sadzba, kontacia, zaloha, suma_r, "
        "  suma_r_cm, zal_suma, zal_rozdiel) "
        "SELECT h.cislo_subjektu, r, 'Tovar', CASE WHEN r < 3 OR z.cislo_subjektu IS NOT NULL THEN CAST(:kod AS integer) END, "
        "  CASE WHEN r < 3 OR z.cislo_subjektu IS NULL THEN CAST(:k AS integer) END, CASE WHEN r = 3 THEN z.cislo_subjektu END, "
        "  v.s, v.s, CASE WHEN r = 3 AND z.cislo_subjektu IS NOT NULL THEN -120 END, 0 "
        "FROM ksz.pohladavky_hlavicka h CROSS JOIN generate_series(1, 3) r "
        "  LEFT JOIN ksz.subjekty zs ON r = 3 AND zs.zlozka = 29 AND zs.nazov = h.cislo_subjektu::text "
        "  LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = zs.cislo_subjektu, "
        "  LATERAL (SELECT CASE r WHEN 1 THEN 100 WHEN 2 THEN 50 ELSE CASE WHEN z.cislo_subjektu IS NULL THEN 30 "
        "    ELSE -120 END END AS s) v"),
        {{QStringLiteral("kod"), nKod}, {QStringLiteral("k"), nKontacia}});
    owner.Exec(QStringLiteral(
        "WITH p AS (SELECT p.cislo_objektu, p.cislo_subjektu, p.riadok, p.suma_r, p.zaloha > 0 AS cerp "
        "  FROM ksz.pohladavky_polozka p WHERE p.sadzba IS NOT NULL), "
        "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 25, 2026, 'S' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM p RETURNING cislo_subjektu, nazov) "
        "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, zaklad_cm, "
        "  dph_cm, upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
        "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-06-10', b.z, b.d, b.d, b.z, b.d, b.d, '006', "
        "  2026, 'N', CASE WHEN p.cerp THEN 'A' ELSE 'N' END, 'VYS' FROM s JOIN p ON p.cislo_objektu = s.nazov::integer, "
        "  LATERAL (SELECT CASE WHEN p.cerp THEN p.suma_r * 5 / 6 ELSE p.suma_r END AS z, "
        "    CASE WHEN p.cerp THEN p.suma_r / 6 ELSE p.suma_r / 5 END AS d) b"));
    owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE zlozka IN (25, 29) AND rok = 2026"));
    owner.ExecScript(QStringLiteral("COMMIT"));
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik; ANALYZE ksz.pohladavky_hlavicka; "
                                    "ANALYZE ksz.pohladavky_polozka; ANALYZE ksz.suma_dph; ANALYZE ksz.zalohy"));
  }
};

TBenchPosting Uctuj(TSession& s, const QList<int>& aFaktury, QStringList* pStopa = nullptr) {
  return TBenchPosting::Uctuj(s, 31, aFaktury, sHlavicka, pStopa);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nRiadkov = argc > 2 ? std::atoi(argv[2]) : 1000000;
  const int nVoZlozke = argc > 3 ? std::atoi(argv[3]) : 20000;
  try {
    std::printf("posting of issued invoices: %d invoices of 3 lines, every third drawing an advance, bulk\n", nFaktur);
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("  through a proxy delaying each packet by %g ms\n", nDelay);
    TBenchPosting prazdny, plny;
    if (nFaktur > 0) {
      {
        TSession s;
        s.Faktury(nFaktur);
        prazdny = Uctuj(s, TBenchPosting::Zapisane(s.owner, sHlavicka));
        prazdny.Vypis("into an empty journal", nFaktur, "invoices");
      }
      if (nRiadkov > 0) {
        TSession s;
        CreateBenchDennik(s.owner, nRiadkov);
        s.Faktury(nFaktur);
        plny = Uctuj(s, TBenchPosting::Zapisane(s.owner, sHlavicka));
        plny.Vypis(qPrintable(QStringLiteral("into a journal of %1 lines").arg(nRiadkov)), nFaktur, "invoices");
        std::printf("  time ratio large / empty journal: %.2f (goal: at most 1.3)\n", plny.nMs / prazdny.nMs);
      }
    }
    if (argc > 4 && QByteArray(argv[4]) == "stopa") {
      TSession s;
      s.Faktury(3);
      const QList<int> a = TBenchPosting::Zapisane(s.owner, sHlavicka);
      QStringList aStopa;
      Uctuj(s, {a[1], a[2]}, &aStopa);
      std::printf("the statements of posting an ordinary and a drawing invoice, by trip:\n  %s\n",
                  qPrintable(aStopa.join(QStringLiteral("\n  "))));
    }
    if (nVoZlozke > 0) {
      TSession s;
      s.Faktury(nVoZlozke);
      MeranieZlozky(nZlozka, nVoZlozke, QStringLiteral("issued invoices"));
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_faktury_uctovanie: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
