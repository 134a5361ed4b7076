// The control statement's check list from 2016 over a month of 50 000 document lines
// (default): issued and received invoices of two lines each, every line with its row
// in the statement's working papers, and a few cash documents; the median of three
// runs of the list's query against, in the same run, one SELECT of the same lines
// with their documents' numbers, both read into a dataset, with the ratio of the two.
//   bench_kv_kontrola [document lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/vat/REP_DPHKontrolaKVForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Lines per issued or received invoice. It sets both the number of lines inserted below and the
// divisor in main, so the two stay in step when it changes.
constexpr int nRiadkovDokladu = 2;

// The constructor loads all the data and the two measuring methods only read it, so they can be
// repeated and alternated with the same rows each time. The load order matters: lines are selected
// from the headers already stored, and the working papers' rows from the lines already stored.
struct TSession : TBenchSession {
  // The cislo_subjektu of the working papers: the constructor books every document line under it,
  // and Zoznam passes it on as the selection's key.
  int nPodklady = 0;

  // nDokladov issued and as many received invoices of May 2026, their lines in the
  // working papers of a statement of that month; 200 cash receipts besides.
  explicit TSession(int nDokladov) {
    SYS_Global->sRok = QStringLiteral("2026");
    const TSYS_Params p{{QStringLiteral("n"), nDokladov}};
    nPodklady = owner.Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                           "VALUES (64, 2026, 'PDPH1', '', 0, 0) RETURNING cislo_subjektu"))
                    .toInt();
    // The papers' header comes first. The statement's header then refers to the papers through
    // podklady_dph. No condition ties s to p, so exactly one record of zlozka 64 must exist: a
    // second would yield a second header for the same statement.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_rok, mesiac_od, "
        "mesiac_do) SELECT cislo_subjektu, 'R', 5, 2026, 5, 5 FROM ksz.subjekty WHERE zlozka = 64;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  VALUES (60, 2026, 'KV1', 'KV máj', 0, 0) RETURNING cislo_subjektu) "
        "INSERT INTO ksz.kv_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_rok, mesiac_od, mesiac_do, "
        "  podklady_dph) SELECT s.cislo_subjektu, 'R', 5, 2026, 5, 5, p.cislo_subjektu FROM s, ksz.subjekty p "
        "  WHERE p.zlozka = 64"));
    for (const char* sTabulka : {"pohladavky", "zavazky"}) {
      const QString sT = QLatin1String(sTabulka);
      const int nZlozka = sT == QLatin1String("pohladavky") ? 30 : 31;
      // The day is 1 plus the record number modulo 28, so it runs from 1 to 28 and is always a
      // valid day of May: number 57 gives 57 % 28 = 1, hence 2 May. Both dates get the same day.
      owner.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                "  SELECT %2, 2026, '%1' || g, '', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
                                "  RETURNING cislo_subjektu) "
                                "INSERT INTO ksz.%1_hlavicka (cislo_subjektu, typ, d_dodania, datum_kv, dodatocne_kv) "
                                "SELECT cislo_subjektu, 'F', make_date(2026, 5, 1 + cislo_subjektu % 28), "
                                "make_date(2026, 5, 1 + cislo_subjektu % 28), 'N' FROM s")
                     .arg(sT)
                     .arg(nZlozka),
                 p);
      owner.Exec(QStringLiteral("INSERT INTO ksz.%1_polozka (cislo_subjektu, riadok, text_r, sadzba, kod_kv, suma_r) "
                                "SELECT h.cislo_subjektu, r, 'Riadok ' || r, 1, CASE WHEN r = 1 THEN '%2' END, 100 "
                                "FROM ksz.%1_hlavicka h, generate_series(1, %3) r")
                     .arg(sT, sT == QLatin1String("pohladavky") ? QStringLiteral("A1") : QStringLiteral("B2"))
                     .arg(nRiadkovDokladu));
    }
    // A cash receipt has one line and carries its code in the header, unlike the invoices, which
    // carry it on the line.
    owner.ExecScript(QStringLiteral(
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 1, 2026, 'PD' || g, '', 0, 0 FROM generate_series(1, 200) g RETURNING cislo_subjektu) "
        "INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, typ, datum, datum_kv, kod_kv, dodatocne_kv) "
        "SELECT cislo_subjektu, 'P', DATE '2026-05-10', DATE '2026-05-10', 'D2', 'N' FROM s;"
        "INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, text_r, sadzba, suma_r) "
        "SELECT cislo_subjektu, 1, 'Tržba', 1, 50 FROM ksz.pokladnicne_doklady_hlavicka;"));
    // One row per document line, pointing back to it by prv_doklad and prv_riadok. With the
    // default size that is 25 000 + 25 000 + 200 = 50 200 rows. The window has no ordering, so
    // riadok is unique but follows no promised order.
    owner.Exec(QStringLiteral(
                   "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, upl_zaklad, "
                   "upl_dph, upl_upr_dph) SELECT :pap, row_number() OVER (), cislo_subjektu, riadok, suma_r, 23, 23 FROM "
                   "(SELECT cislo_subjektu, riadok, suma_r FROM ksz.pohladavky_polozka UNION ALL "
                   "SELECT cislo_subjektu, riadok, suma_r FROM ksz.zavazky_polozka UNION ALL "
                   "SELECT cislo_subjektu, riadok, suma_r FROM ksz.pokladnicne_doklady_polozka) l"),
               {{QStringLiteral("pap"), nPodklady}});
    // Fresh statistics after the bulk load; without them the planner could choose its joins from
    // missing or outdated estimates, and the timings would vary with that.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka; ANALYZE ksz.pohladavky_polozka; "
                                    "ANALYZE ksz.zavazky_hlavicka; ANALYZE ksz.zavazky_polozka; ANALYZE ksz.podklady_dph_polozka; "
                                    "ANALYZE ksz.pokladnicne_doklady_hlavicka; ANALYZE ksz.pokladnicne_doklady_polozka"));
  }

  // Only the call to Data is timed; the row count is taken after the clock is read. The selection
  // is the single month of May, the same as in the stored headers.
  double Zoznam(int& nRiadkov) const {
    TREP_DPHKontrolaKVForm::TVyber v;
    v.bOd2016 = true;
    v.nRok = 2026;
    v.nOd = v.nDo = 5;
    v.nPodklady = nPodklady;
    QElapsedTimer t;
    t.start();
    const auto q = TREP_DPHKontrolaKVForm::Data(v);
    const double n = Ms(t);
    nRiadkov = q->RecordCount();
    return n;
  }

  // The same document lines, numbered, read by one plain SELECT.
  static double Select(int& nRiadkov) {
    // The cash documents are left out, so the count covers invoice lines only. The clock starts
    // after the text and parameters are set and covers Open alone.
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral(
        "SELECT s.refer || '/' || p.riadok AS doklad_refer, p.text_r, h.d_dodania, p.suma_r, p.kod_kv "
        "FROM ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu WHERE h.datum_kv BETWEEN :od AND :do "
        "UNION ALL SELECT s.refer || '/' || p.riadok, p.text_r, h.d_dodania, p.suma_r, p.kod_kv "
        "FROM ksz.zavazky_hlavicka h JOIN ksz.zavazky_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
        "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu WHERE h.datum_kv BETWEEN :od AND :do")};
    q->SetParam(QStringLiteral("od"), QDate(2026, 5, 1));
    q->SetParam(QStringLiteral("do"), QDate(2026, 5, 31));
    QElapsedTimer t;
    t.start();
    q->Open();
    const double n = Ms(t);
    nRiadkov = q->RecordCount();
    return n;
  }
};

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 50000;
  try {
    // Half the documents are issued and half received: 50 000 / 2 / 2 = 12 500 of each. Integer
    // division drops the remainder, so an argument below 4, or one that is not a number, leaves
    // only the cash receipts.
    const TSession s(nRiadkov / nRiadkovDokladu / 2);
    std::vector<double> aZoznam, aSelect;
    int nZoznam = 0, nSelect = 0;
    // The two measurements alternate, so a slow spell of the machine tends to touch both. No
    // warm-up run is discarded; a single slow first run is left to the median to absorb.
    for (int i = 0; i < 3; ++i) {
      aZoznam.push_back(s.Zoznam(nZoznam));
      aSelect.push_back(TSession::Select(nSelect));
    }
    const double nZ = Median(aZoznam), nS = Median(aSelect);
    // The ratio is taken between the two medians, not as a median of the ratios per run: 600 ms
    // against 250 ms prints 2.4. The goal is only printed, and missing it does not change the exit
    // status.
    std::printf("Control statement check list from 2016: %d rows listed (%d invoice lines): the list %.0f ms, "
                "one SELECT of the lines %.0f ms (medians of 3); ratio %.1f (goal: at most 3)\n",
                nZoznam, nSelect, nZ, nS, nZ / nS);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_kv_kontrola: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
