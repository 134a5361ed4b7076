// The state of receivables as of 30 September 2026 over 20 000 issued invoices of
// 5 000 partners with 40 000 payments, and the analysis of the same receivables by
// partner and pairing mark (the settled groups left out) from the year's balance rows:
// the queries as the dialogs build them, the payments and drawings beneath the
// invoices, the bands after the due date, the renders, the plans of the main
// statements (EXPLAIN (ANALYZE, BUFFERS)), and the ageing's query against one
// set-based query of the same unpaid amounts, in the same run.
//   bench_ageing [invoices]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPlan.h"
#include "reports/analyses/REP_RozborForm.h"
#include "reports/analyses/REP_StavPohForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// The partners, the invoices issued through the year and due 14 days later, two
// payments of each (10 and 40 days after issue; a quarter of the invoices paid
// whole), a payment register row for each, and one balance row of the receivables
// account for each invoice: its amount in the month of issue, its payments of 2026 in
// the months they were made.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');
INSERT INTO ksz.lokal_param (rok, polehote1, polehote2, polehote3, polehote4, polehote5)
  VALUES (2026, '1', '31', '61', '91', '181');
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (15, 2026, 'EUB', 'Euro', 0, 0);
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 11, 2026, 'BP' || lpad(g::text, 5, '0'), 'Partner ' || g, 0, 0 FROM generate_series(1, 5000) g;
CREATE TEMP TABLE p AS SELECT row_number() OVER (ORDER BY cislo_subjektu) - 1 AS i, cislo_subjektu
  FROM ksz.subjekty WHERE zlozka = 11 AND refer LIKE 'BP%';
INSERT INTO ksz.obchodni_partneri (cislo_subjektu) SELECT cislo_subjektu FROM p;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  VALUES (17, 2026, '311999', 'Odberatelia', 0, 0) RETURNING cislo_subjektu)
INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od, saldokonto) SELECT cislo_subjektu, 2000, 'P' FROM s;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 30, 2026, 'BF' || lpad(g::text, 6, '0'), 'Faktúra ' || g, 0, 0 FROM generate_series(0, %1 - 1) g;
CREATE TEMP TABLE f AS
  SELECT x.i, x.cislo_subjektu, x.refer, DATE '2026-01-01' + (x.i * 300 / %1)::int AS d, 100 + x.i % 900 AS suma,
         CASE WHEN x.i % 4 = 0 THEN 0.5 ELSE 0.3 END AS podiel
    FROM (SELECT row_number() OVER (ORDER BY cislo_subjektu) - 1 AS i, cislo_subjektu, refer
            FROM ksz.subjekty WHERE zlozka = 30 AND refer LIKE 'BF%') x;
INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ, stav, partner, parznak, d_vyhotovenia, d_evidencie, d_dodania,
  d_splatnosti, fakt_suma, fakt_suma_cm, neuhr_suma, neuhr_suma_cm, zaloha_suma, zaloha_suma_cm, mena)
SELECT f.cislo_subjektu, 'F', 'R', p.cislo_subjektu, f.refer, f.d, f.d, f.d, f.d + 14, f.suma, f.suma,
       f.suma - 2 * round(f.suma * f.podiel, 2), f.suma - 2 * round(f.suma * f.podiel, 2), 0, 0,
       (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 15 AND refer = 'EUB')
  FROM f JOIN p ON p.i = f.i % 5000;
CREATE TEMP TABLE u AS SELECT f.*, k, f.d + CASE k WHEN 1 THEN 10 ELSE 40 END AS du FROM f, generate_series(1, 2) k;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 32, 2026, 'BU' || lpad((2 * i + k)::text, 7, '0'), '', 0, 0 FROM u RETURNING cislo_subjektu, refer)
INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, parovy, datum_uhrady, suma, suma_cm, typ)
SELECT s.cislo_subjektu, s.cislo_subjektu, 1, u.cislo_subjektu, u.du, round(u.suma * u.podiel, 2),
       round(u.suma * u.podiel, 2), 'I'
  FROM s JOIN u ON s.refer = 'BU' || lpad((2 * u.i + u.k)::text, 7, '0');
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 24, 2026, 'BM' || lpad(i::text, 6, '0'), '', 0, 0 FROM f;
INSERT INTO ksz.msuc (cislo_subjektu, ucet, partner, parznak, doklad, md_poc, dal_poc,
  md1, md2, md3, md4, md5, md6, md7, md8, md9, md10, md11, md12,
  dal1, dal2, dal3, dal4, dal5, dal6, dal7, dal8, dal9, dal10, dal11, dal12)
SELECT m.cislo_subjektu, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '311999'), h.partner,
       h.parznak, f.cislo_subjektu, 0, 0,
       CASE WHEN extract(month FROM f.d) = 1 THEN f.suma END, CASE WHEN extract(month FROM f.d) = 2 THEN f.suma END,
       CASE WHEN extract(month FROM f.d) = 3 THEN f.suma END, CASE WHEN extract(month FROM f.d) = 4 THEN f.suma END,
       CASE WHEN extract(month FROM f.d) = 5 THEN f.suma END, CASE WHEN extract(month FROM f.d) = 6 THEN f.suma END,
       CASE WHEN extract(month FROM f.d) = 7 THEN f.suma END, CASE WHEN extract(month FROM f.d) = 8 THEN f.suma END,
       CASE WHEN extract(month FROM f.d) = 9 THEN f.suma END, CASE WHEN extract(month FROM f.d) = 10 THEN f.suma END,
       CASE WHEN extract(month FROM f.d) = 11 THEN f.suma END, CASE WHEN extract(month FROM f.d) = 12 THEN f.suma END,
       x.d1, x.d2, x.d3, x.d4, x.d5, x.d6, x.d7, x.d8, x.d9, x.d10, x.d11, x.d12
  FROM f JOIN ksz.subjekty m ON m.zlozka = 24 AND m.refer = 'BM' || lpad(f.i::text, 6, '0')
  JOIN ksz.pohladavky_hlavicka h ON h.cislo_subjektu = f.cislo_subjektu
  JOIN LATERAL (SELECT sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 1) AS d1,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 2) AS d2, sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 3) AS d3,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 4) AS d4, sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 5) AS d5,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 6) AS d6, sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 7) AS d7,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 8) AS d8, sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 9) AS d9,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 10) AS d10,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 11) AS d11,
      sum(w.suma) FILTER (WHERE extract(month FROM w.du) = 12) AS d12
    FROM (SELECT round(u.suma * u.podiel, 2) AS suma, u.du FROM u WHERE u.i = f.i AND u.du < DATE '2027-01-01') w) x ON true;
ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka; ANALYZE ksz.uhrady; ANALYZE ksz.msuc; ANALYZE ksz.obchodni_partneri;
)";

// The same unpaid amounts as one set-based query: each invoice's current unpaid amount
// with its payments after the date added back.
const char* const sMnozinovo =
    "SELECT h.cislo_subjektu, coalesce(h.neuhr_suma, 0) + coalesce(sum(u.suma - u.kurz_roz) FILTER "
    "(WHERE u.datum_uhrady > CAST(:d AS date)), 0) AS neuhr_suma FROM ksz.pohladavky_hlavicka h "
    "LEFT JOIN ksz.uhrady u ON u.parovy = h.cislo_subjektu "
    "WHERE h.d_vyhotovenia BETWEEN CAST(:od AS date) AND CAST(:d AS date) AND coalesce(h.typ, '') <> 'Z' "
    "GROUP BY h.cislo_subjektu, h.neuhr_suma";

// One pass's times in milliseconds and its row and sheet counts. A step that a pass doesn't run
// leaves its field at 0: Rozbor never fills nDetail, nPasma or nDetailRows, and nRender and nPages
// stay 0 unless a render is asked for.
struct TCas {
  double nQuery = 0, nDetail = 0, nPasma = 0, nRender = 0;
  int nRows = 0, nDetailRows = 0, nPages = 0;
};

// The state's dialog and the set-based query both take these two dates, and main compares their
// row counts, so a change has to reach both. Of 20 000 generated invoices, number i is issued i *
// 300 / 20000 days after 1 January: the last one (day 299) on 27 October, and those from i = 18200
// on (day 273) after 30 September. So 18 200 of them fall in the range.
const QDate dOd(2026, 1, 1), dDo(2026, 9, 30);

// The dialog's rows, timed.
template <class TDialog> std::unique_ptr<TSYS_DataSet> Riadky(TDialog& d, TCas& c) {
  QElapsedTimer t;
  t.start();
  auto q = d.Data();
  // Read before RecordCount, so that counting the rows is left out of the query's time.
  c.nQuery = Ms(t);
  c.nRows = q->RecordCount();
  return q;
}

// One pass of the state of receivables on a dialog of its own, so no pass starts from the rows or
// settings of the one before. The steps build on each other: the rows first, then the payments and
// drawings and the bands, both worked out from those rows. pPlan and pPlanDetail may be null, and
// then no plan is taken.
TCas Stav(TBenchSession& s, bool bRender, QString* pPlan, QString* pPlanDetail) {
  TREP_StavPohForm d;
  d.FormCreate();
  d.FInit(31, 30);
  // The parameters are a dataset row: the dates are written between Edit and Post, and all of this
  // has to come before Riadky asks for the data.
  d.tblParam.Edit();
  d.tblParam.FieldByName("DATUM_OD").SetAsDateTime(dOd.startOfDay());
  d.tblParam.FieldByName("DATUM_DO").SetAsDateTime(dDo.startOfDay());
  d.tblParam.Post();
  d.cmbZostava->setCurrentIndex(0);
  d.chkZalohy->setChecked(false);
  TCas c;
  auto q = Riadky(d, c);
  QElapsedTimer t;
  t.start();
  // Takes the rows read above, so q must still be alive here and stay so until the render.
  auto detail = d.Detail(*q);
  c.nDetail = Ms(t);
  c.nDetailRows = detail->RecordCount();
  // The bands are timed from zero, without the RecordCount of the details.
  t.restart();
  d.NapocetPoLehote(*q);
  c.nPasma = Ms(t);
  // The plans are taken only after the query, the details and the bands have been timed, so the
  // extra execution of the statements does not enter the figures of this pass.
  if (pPlan)
    *pPlan = Plan(s.owner, *q);
  if (pPlanDetail)
    *pPlanDetail = Plan(s.owner, *detail);
  // Render gets bare pointers to the rows, the details and the dialog's own table, so q, detail
  // and d must outlive the call. This is why the render is done here and not by the caller.
  if (bRender)
    c.nRender = Render(QStringLiteral("stavpoh"),
                       {{QStringLiteral("Master Data"), q.get()},
                        {QStringLiteral("Detail Data"), detail.get()},
                        {QStringLiteral("PoLehote Data"), &d.tblPoLehote}},
                       {{QStringLiteral("ODDO"), QStringLiteral("Neuhradené faktúry")}, {QStringLiteral("TM"), QStringLiteral("EUR")}},
                       c.nPages);
  return c;
}

// Runs the comparison query once, returns its time in milliseconds and hands the number of rows
// back through nRiadkov, one row for each invoice because of its GROUP BY.
double Mnozinovo(TBenchSession& s, int& nRiadkov) {
  QElapsedTimer t;
  t.start();
  // The value d is bound once but used twice in the statement: as the end of the issue dates and
  // as the day after which payments are added back.
  const TSYS_Result r = s.owner.Exec(QString::fromLatin1(sMnozinovo),
                                     {{QStringLiteral("od"), dOd}, {QStringLiteral("d"), dDo}});
  nRiadkov = r.RowCount();
  return Ms(t);
}

// One pass of the analysis, with a fresh dialog as in Stav. The combo boxes are set by position,
// so a change in the order of a dialog's items changes what is measured here without any error.
TCas Rozbor(TBenchSession& s, bool bRender, QString* pPlan) {
  TREP_RozborForm d;
  d.FormCreate();
  d.FInit(25, 24);
  d.cmbR_Zostava->setCurrentIndex(2);
  d.cmbR_Triedenie->setCurrentIndex(1);
  d.cmbR_Od->setCurrentIndex(0);
  d.cmbR_Do->setCurrentIndex(8);
  d.chkR_Saldo->setChecked(true);
  TCas c;
  auto q = Riadky(d, c);
  // As in Stav, the plan is taken outside the time already stored in nQuery.
  if (pPlan)
    *pPlan = Plan(s.owner, *q);
  if (bRender)
    c.nRender = Render(QStringLiteral("rozbor_poh_partner_parznak"), {{QStringLiteral("Master Data"), q.get()}},
                       {{QStringLiteral("TITUL"), d.Title()}}, c.nPages);
  return c;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  // An argument that isn't a number gives 0 from atoi, not the default of 20 000.
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 20000;
  try {
    std::printf("ageing: %d issued invoices of 5 000 partners with %d payments, as of 30.09.2026\n", nFaktur, 2 * nFaktur);
    TBenchSession s;
    QElapsedTimer t;
    t.start();
    // The single arg fills both %1 in the script: the end of the series of invoices and the
    // divisor that spreads them over 300 days. With 20 000 invoices number 10 000 gets 10000 * 300
    // / 20000 = 150, which is 31 May. Whatever the count, the issue dates cover the same part of
    // the year.
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nFaktur));
    std::printf("  data written in %.1f s\n", Ms(t) / 1000);
    // The working year must be the one the script wrote its rows under, and it is set with the
    // current date before the first dialog is created.
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->SetCurDate(dDo);
    QString sPlan, sPlanDetail, sPlanRozbor;
    std::vector<TCas> aStav, aRozbor;
    std::vector<double> aMnozinovo, aPomer;
    int nMnozinovo = 0;
    // Three passes, each running the state, the set-based query and the analysis in turn. The
    // first also takes the plans, the last also renders.
    for (int i = 0; i < 3; ++i) {
      aStav.push_back(Stav(s, i == 2, i == 0 ? &sPlan : nullptr, i == 0 ? &sPlanDetail : nullptr));
      aMnozinovo.push_back(Mnozinovo(s, nMnozinovo));
      // The ratio is formed within the pass, from two times measured one right after the other, so
      // a slow spell of the machine tends to weigh on both.
      aPomer.push_back(aStav.back().nQuery / aMnozinovo.back());
      aRozbor.push_back(Rozbor(s, i == 2, i == 0 ? &sPlanRozbor : nullptr));
    }
    // The last pass, since it alone has the render's time and sheets. The reference stays valid
    // because aStav no longer grows.
    const TCas& st = aStav.back();
    std::printf("  state of receivables: query %.0f ms (median; best %.0f), %d rows; payments and drawings %.0f ms, %d rows; "
                "bands %.0f ms; render %.0f ms, %d sheets\n",
                Median(aStav, &TCas::nQuery), Best(aStav, &TCas::nQuery), st.nRows, Median(aStav, &TCas::nDetail),
                st.nDetailRows, Median(aStav, &TCas::nPasma), st.nRender, st.nPages);
    std::printf("  one set-based query of the same unpaid amounts: %.0f ms (median), %d rows\n", Median(aMnozinovo),
                nMnozinovo);
    // The median of the passes' ratios, not the ratio of the medians, and the two can differ.
    // States of 30, 40 and 90 ms against queries of 10, 20 and 30 ms give the ratios 3, 2 and 3,
    // so 3 here, while the medians 40 and 20 would give 2.
    const double nPomer = Median(aPomer);
    std::printf("  state's query / the set-based query: %.2f (goal: within 3): %s\n", nPomer, nPomer <= 3 ? "met" : "MISSED");
    // A search in the plan's text, which also finds a "Parallel Seq Scan on uhrady". It relies on
    // the table's name standing there without its schema, as PostgreSQL prints it unless VERBOSE
    // is asked for.
    const bool bScan = sPlan.contains(QLatin1String("Seq Scan on uhrady"));
    const bool bIndex = sPlan.contains(QLatin1String("uhrady_parovy"));
    // Both conditions count: a plan that uses the index in one place and still reads the whole
    // table in another gives NO.
    std::printf("  payments reached through the index on uhrady(parovy): %s\n", bIndex && !bScan ? "yes" : "NO");
    const TCas& r = aRozbor.back();
    std::printf("  analysis of receivables by partner and pairing mark: query %.0f ms (median; best %.0f), %d rows left; "
                "render %.0f ms, %d sheets\n",
                Median(aRozbor, &TCas::nQuery), Best(aRozbor, &TCas::nQuery), r.nRows, r.nRender, r.nPages);
    std::printf("\n  plan of the state's rows:\n%s\n", qPrintable(sPlan));
    std::printf("\n  plan of the payments and drawings:\n%s\n", qPrintable(sPlanDetail));
    std::printf("\n  plan of the analysis's rows:\n%s\n", qPrintable(sPlanRozbor));
    // nMnozinovo is overwritten in each pass, so both counts come from the third one. The
    // comparison is of the number of rows.
    if (st.nRows != nMnozinovo)
      std::printf("  the state lists %d invoices, the set-based query %d: NOT THE SAME\n", st.nRows, nMnozinovo);
    // The conditional binds more loosely than ||, so any one of the three conditions gives 1. The
    // goal for the ratio is only printed and leaves the exit code alone.
    return bScan || !bIndex || st.nRows != nMnozinovo ? 1 : 0;
  } catch (const EKolmar& e) {
    // A failed statement or dialog that throws EKolmar ends the run with 1 as well, the message on
    // stderr telling it from a missed check.
    std::fprintf(stderr, "bench_ageing: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
