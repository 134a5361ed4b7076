// Function 127's computation of a VAT control statement over working papers of
// 200 000 lines (default) giving about 50 000 statement lines, and over a tenth of
// that in another month of the same database: the median of three runs of each,
// and, in the same run, one INSERT ... SELECT writing the same lines into a
// statement, with the ratio of the two; and the ratio of the large run to the small.
//   bench_kv_dph [working-paper lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/UCT_NapocetKVDPH.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int nRiadkovDokladu = 4; // lines per invoice, all at one rate: one statement line each

// Holds the data that both months share: one VAT code and 1000 partners. Mesiac adds the invoices
// and working papers of a month, after which Napocet and Vloz can be run over them repeatedly,
// since each deletes the register row of the statement it made.
struct TSession : TBenchSession {
  // The cislo_subjektu of VAT code B23, which Mesiac writes into the invoice lines; the percentage
  // itself stays in ksz.kody_dph_polozka.
  int nKod = 0;
  TSession() {
    SYS_Global->sRok = QStringLiteral("2025");
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2025, 6, 10));
    SYS_Global->SetPU(true);
    // The code has a single rate, 23 from 2025-01-01, so the lines of an invoice never split by
    // rate. Partner P7 gets the VAT number SK0000000007: the digits after the P, padded to ten.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2025, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2025, 'A', '005');"
        "WITH k AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  VALUES (26, 2025, 'B23', 'DPH 23 %', 0, 0) RETURNING cislo_subjektu), "
        "h AS (INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) SELECT cislo_subjektu, 'VYS' FROM k "
        "  RETURNING cislo_subjektu) "
        "INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba) "
        "  SELECT cislo_subjektu, 1, DATE '2025-01-01', 23 FROM h;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 11, 2025, 'P' || g, 'P' || g, 0, 0 FROM generate_series(1, 1000) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.obchodni_partneri (cislo_subjektu, icdph) "
        "  SELECT cislo_subjektu, 'SK' || lpad(substr(refer, 2), 10, '0') FROM s;"));
    nKod = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = 'B23'")).toInt();
  }

  // nDokladov issued invoices of month nMesiac, each with its lines in working
  // papers of that month; the papers' record number.
  int Mesiac(int nMesiac, int nDokladov) {
    // Shared by the two invoice inserts below, each of which names just part of it: the headers
    // use :m and :n, the lines :m and :kod.
    const TSYS_Params p{{QStringLiteral("m"), nMesiac}, {QStringLiteral("n"), nDokladov}, {QStringLiteral("kod"), nKod}};
    const int nPodklady =
        owner.Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                   "VALUES (64, 2025, 'PDPH' || CAST(:m AS integer), '', 0, 0) RETURNING cislo_subjektu"),
                    {{QStringLiteral("m"), nMesiac}})
            .toInt();
    owner.Exec(QStringLiteral("INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, "
                              "obdobie_rok, datum_uhrad, mesiac_od, mesiac_do) VALUES (:p, 'R', :m, 2025, "
                              "make_date(2025, CAST(:m AS integer), 28), :m, :m)"),
               {{QStringLiteral("p"), nPodklady}, {QStringLiteral("m"), nMesiac}});
    // Partner and day follow from the new record number. PostgreSQL arrays start at 1, hence 1 +
    // number % 1000 over the 1000 partners; the day 1 + number % 28 exists in every month. Number
    // 12345 gets the partner at position 346 and day 26.
    owner.Exec(QStringLiteral(
                   "WITH p AS (SELECT array_agg(cislo_subjektu ORDER BY cislo_subjektu) a FROM ksz.obchodni_partneri), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 30, 2025, 'OF' || CAST(:m AS integer) || '-' || g, '', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, por_cislo_faktury, d_dodania, datum_kv, "
                   "  dodatocne_kv) SELECT s.cislo_subjektu, p.a[1 + s.cislo_subjektu % 1000], 'F' || s.cislo_subjektu, "
                   "  make_date(2025, CAST(:m AS integer), 1 + s.cislo_subjektu % 28), "
                   "  make_date(2025, CAST(:m AS integer), 1 + s.cislo_subjektu % 28), 'N' FROM s, p"),
               p);
    // The new invoices are found again by their date, days 1 to 28 of the month, not by a list of
    // numbers. Mesiac may therefore run just once per month: a second call would also pick up the
    // invoices of the first. The column sadzba takes the number of the VAT code here, not a
    // percentage.
    owner.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, sadzba, kod_kv, suma_r) "
                              "SELECT h.cislo_subjektu, r, :kod, 'A1', 100 FROM ksz.pohladavky_hlavicka h, "
                              "generate_series(1, %1) r WHERE h.datum_kv BETWEEN make_date(2025, CAST(:m AS integer), 1) "
                              "AND make_date(2025, CAST(:m AS integer), 28)")
                   .arg(nRiadkovDokladu),
               p);
    // One working-paper line per invoice line, tied to it by prv_doklad and prv_riadok, with base
    // 100 and VAT 23 both due and paid. An invoice of four lines thus adds up to 400 and 92. The
    // period is text of three digits: month 5 becomes '005'.
    owner.Exec(QStringLiteral("INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, "
                              "zaklad, dph, upl_zaklad, upl_dph, dph_rok, dph_mesiac) "
                              "SELECT :pap, row_number() OVER (ORDER BY p.cislo_objektu), p.cislo_subjektu, p.riadok, "
                              "h.d_dodania, 100, 23, 100, 23, 2025, '0' || lpad(CAST(:m AS integer)::text, 2, '0') "
                              "FROM ksz.pohladavky_polozka p JOIN ksz.pohladavky_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
                              "WHERE h.datum_kv BETWEEN make_date(2025, CAST(:m AS integer), 1) "
                              "AND make_date(2025, CAST(:m AS integer), 28)"),
               {{QStringLiteral("pap"), nPodklady}, {QStringLiteral("m"), nMesiac}});
    // Without new statistics the planner would judge the joins by the table sizes from before the
    // load, and the times would reflect its plan rather than the work.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka; ANALYZE ksz.pohladavky_polozka; "
                                    "ANALYZE ksz.podklady_dph_polozka"));
    return nPodklady;
  }

  // Function 127's computation; its lines. The statement goes again afterwards.
  double Napocet(int nMesiac, int nPodklady, int& nRiadkov) {
    TUCT_NapocetKVDPH::TParametre p;
    p.nMesiac = nMesiac;
    p.nPodklady = nPodklady;
    p.nRok = 2025;
    SYS_Error->Reset();
    QElapsedTimer t;
    t.start();
    int nCislo = 0;
    // A run that reports success but gives no statement number counts as failed too, as the count
    // and the delete below need that number.
    if (!TUCT_NapocetKVDPH::Spusti(p, &nCislo) || nCislo == 0)
      throw EKolmar(QStringLiteral("the computation failed"));
    // The clock is read before the lines are counted and the statement removed.
    const double n = Ms(t);
    nRiadkov = owner.Value(QStringLiteral("SELECT count(*) FROM ksz.kv_dph_polozka WHERE cislo_subjektu = :v"),
                           {{QStringLiteral("v"), nCislo}})
                   .toInt();
    owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :v"), {{QStringLiteral("v"), nCislo}});
    return n;
  }

  // The same lines written by one INSERT ... SELECT into a statement made by SQL.
  double Vloz(int nMesiac, int nPodklady) {
    // The register row and header are made before the clock starts, so the time covers the lines
    // alone.
    const int nVykaz = owner.Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                                  "VALUES (60, 2025, 'KVSQL', '', 0, 0) RETURNING cislo_subjektu"))
                           .toInt();
    owner.Exec(QStringLiteral("INSERT INTO ksz.kv_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_rok) "
                              "VALUES (:v, 'R', :m, 2025)"),
               {{QStringLiteral("v"), nVykaz}, {QStringLiteral("m"), nMesiac}});
    QElapsedTimer t;
    t.start();
    // Grouping by invoice and rate folds the four lines into one of 400 and 92. row_number is
    // worked out after the grouping, so it numbers statement lines, not working-paper lines. The
    // rate is the one valid on the date of the working-paper line, and a VAT number on the invoice
    // goes before the partner's. The month ends at its first day plus a month less a day, for May
    // the 31st.
    module.SQLConnect.Exec(
        QStringLiteral(
            "INSERT INTO ksz.kv_dph_polozka (cislo_subjektu, riadok, typ_riadku, prv_doklad, icdph, cislo_faktury, datum, "
            "zaklad, dan, sadzba, nevymahatelna_pohladavka) "
            "SELECT :v, row_number() OVER (ORDER BY h.d_dodania, h.por_cislo_faktury, h.cislo_subjektu), 'A1', "
            "h.cislo_subjektu, coalesce(h.p_icdph, o.icdph), h.por_cislo_faktury, h.d_dodania, sum(w.upl_zaklad), "
            "sum(w.upl_dph), k.sadzba, 'N' FROM ksz.pohladavky_hlavicka h "
            "JOIN ksz.pohladavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
            "JOIN ksz.podklady_dph_polozka w ON w.cislo_subjektu = :pap AND w.prv_doklad = p.cislo_subjektu "
            "AND w.prv_riadok = p.riadok "
            "LEFT JOIN ksz.kody_dph_polozka k ON k.cislo_subjektu = p.sadzba AND k.platnost_od <= w.datum "
            "AND (k.platnost_do IS NULL OR k.platnost_do >= w.datum) "
            "LEFT JOIN ksz.obchodni_partneri o ON o.cislo_subjektu = h.partner "
            "WHERE p.kod_kv = 'A1' AND h.datum_kv BETWEEN make_date(2025, CAST(:m AS integer), 1) "
            "AND (make_date(2025, CAST(:m AS integer), 1) + interval '1 month' - interval '1 day')::date "
            "GROUP BY h.cislo_subjektu, coalesce(h.p_icdph, o.icdph), h.por_cislo_faktury, h.d_dodania, k.sadzba"),
        {{QStringLiteral("v"), nVykaz}, {QStringLiteral("pap"), nPodklady}, {QStringLiteral("m"), nMesiac}});
    const double n = Ms(t);
    owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :v"), {{QStringLiteral("v"), nVykaz}});
    return n;
  }
};

// Both times are medians in milliseconds; nRiadkov is the line count of the last run of the
// computation.
struct TVysledok {
  double nNapocet = 0, nVlozenie = 0;
  int nRiadkov = 0;
};

// The two ways take turns within one loop, so a slower spell of the machine touches both sides of
// the ratio. The median then drops a single outlier: 900, 1000 and 4000 ms give 1000.
// nRiadkovPodkladov is used for the printed line alone.
TVysledok Zmeraj(TSession& s, int nMesiac, int nPodklady, int nRiadkovPodkladov) {
  std::vector<double> aNapocet, aVlozenie;
  TVysledok v;
  for (int i = 0; i < 3; ++i) {
    aNapocet.push_back(s.Napocet(nMesiac, nPodklady, v.nRiadkov));
    aVlozenie.push_back(s.Vloz(nMesiac, nPodklady));
  }
  v.nNapocet = Median(aNapocet);
  v.nVlozenie = Median(aVlozenie);
  std::printf("  %7d working-paper lines -> %6d statement lines: function 127 %8.0f ms, one INSERT ... SELECT %6.0f ms "
              "(medians of 3); ratio %.1f (goal: at most 15)\n",
              nRiadkovPodkladov, v.nRiadkov, v.nNapocet, v.nVlozenie, v.nNapocet / v.nVlozenie);
  return v;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 200000;
  try {
    TSession s;
    std::printf("VAT control statement: function 127 from working year 2025, one A.1 line per invoice of %d lines\n",
                nRiadkovDokladu);
    // Both months are loaded before the first measurement, so the small one is computed in tables
    // that already hold the large one. By default that is 200000 / 4 = 50000 invoices for May and
    // a tenth, 5000, for April.
    const int nVelke = s.Mesiac(5, nRiadkov / nRiadkovDokladu);
    const int nMale = s.Mesiac(4, nRiadkov / nRiadkovDokladu / 10);
    const TVysledok male = Zmeraj(s, 4, nMale, nRiadkov / 10);
    const TVysledok velke = Zmeraj(s, 5, nVelke, nRiadkov);
    // The large month has ten times the lines, so a time growing in step with them would give
    // about 10; a figure well above that shows the computation slowing down with size.
    std::printf("  large run / small run: %.1f (goal: at most 12)\n", velke.nNapocet / male.nNapocet);
  } catch (const EKolmar& e) {
    // The data is built inside the try as well, so an EKolmar from the set-up ends here with exit
    // code 1, like a failed computation.
    std::fprintf(stderr, "bench_kv_dph: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
