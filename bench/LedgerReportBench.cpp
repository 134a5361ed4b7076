// The ledger reports over a year of a million journal lines (default 1 000 000) on
// 800 accounts, every line taken over into the monthly balances: the journal in
// date order, the account cards of all accounts and the general ledger, each its
// query as the dialog builds it and its render (the sheets prepared), the plans of
// the top statements (EXPLAIN (ANALYZE, BUFFERS)), and the cards' queries (their
// accounts and the lines of all of them) against one ordered query of the same
// lines asking for no account, in the same run. The
// queries run over the whole year; the journal and the cards are rendered for
// January (a twelfth of the lines), since the sheets of a whole year's million
// lines would not fit in the memory of a shared machine.
//   bench_ledger_reports [journal lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPlan.h"
#include "reports/ledger/REP_DennikForm.h"
#include "reports/ledger/REP_HlavnaKnihaForm.h"
#include "reports/ledger/REP_KartyUctovForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <cstdio>

namespace {

// 800 accounts (100 synthetic accounts of eight), 20 000 internal documents and
// 2 000 bank statements of 50 lines, a line of the journal for each line of a
// document in the order of the year's days, and the balance rows the take-over
// leaves: one per account with its turnovers of each month.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');
INSERT INTO ksz.lokal_param (rok) VALUES (2026);
CREATE TEMP TABLE u AS
  SELECT (array['0','2','3','4','5','6'])[1 + s % 6] || lpad((s % 100)::text, 2, '0') AS synt, 900 + a AS a, s, a AS n
    FROM generate_series(0, 99) s, generate_series(1, 8) a;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 17, 2026, synt || a, 'Účet ' || synt || a, 0, 0 FROM u RETURNING cislo_subjektu)
INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od) SELECT cislo_subjektu, 2000 FROM s;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT DISTINCT 17, 2026, synt || '...', 'Syntetický účet ' || synt, 0, 0 FROM u
   WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty c WHERE c.zlozka = 17 AND c.refer = u.synt || '...');
CREATE TEMP TABLE ucty AS
  SELECT row_number() OVER (ORDER BY s.refer) - 1 AS i, s.cislo_subjektu FROM ksz.subjekty s
    JOIN u ON s.refer = u.synt || u.a WHERE s.zlozka = 17;
CREATE TEMP TABLE doklady AS
  SELECT g AS i, CASE WHEN g % 10 = 0 THEN 2 ELSE 230 END AS zlozka FROM generate_series(0, %1 / 50) g;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT zlozka, 2026, CASE WHEN zlozka = 2 THEN 'BV' ELSE 'ID' END || lpad(i::text, 6, '0'), 'Doklad ' || i, 0, 0
    FROM doklady;
ALTER TABLE doklady ADD COLUMN cislo integer;
UPDATE doklady d SET cislo = s.cislo_subjektu FROM ksz.subjekty s
 WHERE s.refer = CASE WHEN d.zlozka = 2 THEN 'BV' ELSE 'ID' END || lpad(d.i::text, 6, '0') AND s.zlozka = d.zlozka;
INSERT INTO ksz.bankove_vypisy_polozka (cislo_subjektu, riadok, text_r)
  SELECT d.cislo, r, 'Úhrada ' || d.i || '/' || r FROM doklady d, generate_series(1, 50) r WHERE d.zlozka = 2;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 23, 2026, lpad(g::text, 10, '0'), '', 0, 0 FROM generate_series(0, %1 - 1) g
  RETURNING cislo_subjektu, refer::int AS g)
INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, datum, prevzaty, mesiac)
SELECT s.cislo_subjektu, d.cislo, 1 + s.g % 50, m.cislo_subjektu, n.cislo_subjektu, (s.g % 1000) + 0.25,
       DATE '2026-01-01' + (s.g::bigint * 365 / %1)::int, 'A',
       extract(month FROM DATE '2026-01-01' + (s.g::bigint * 365 / %1)::int)
  FROM s JOIN doklady d ON d.i = s.g / 50
  JOIN ucty m ON m.i = (s.g * 7) % 800 JOIN ucty n ON n.i = (s.g * 13 + 1) % 800;
CREATE TEMP TABLE obraty AS
  SELECT ucet, m, sum(md) AS md, sum(dal) AS dal FROM (
    SELECT md_ucet AS ucet, mesiac AS m, suma AS md, 0 AS dal FROM ksz.dennik
    UNION ALL SELECT dal_ucet, mesiac, 0, suma FROM ksz.dennik) x GROUP BY ucet, m;
CREATE TEMP TABLE riadky AS SELECT ucet, row_number() OVER (ORDER BY ucet) AS n FROM (SELECT DISTINCT ucet FROM obraty) x;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 24, 2026, 'M' || n, '', 0, 0 FROM riadky;
INSERT INTO ksz.msuc (cislo_subjektu, ucet, md_poc, dal_poc, md1, md2, md3, md4, md5, md6, md7, md8, md9, md10, md11,
                      md12, dal1, dal2, dal3, dal4, dal5, dal6, dal7, dal8, dal9, dal10, dal11, dal12, md, dal)
SELECT s.cislo_subjektu, r.ucet, 100, 50,
       sum(o.md) FILTER (WHERE m = 1), sum(o.md) FILTER (WHERE m = 2), sum(o.md) FILTER (WHERE m = 3),
       sum(o.md) FILTER (WHERE m = 4), sum(o.md) FILTER (WHERE m = 5), sum(o.md) FILTER (WHERE m = 6),
       sum(o.md) FILTER (WHERE m = 7), sum(o.md) FILTER (WHERE m = 8), sum(o.md) FILTER (WHERE m = 9),
       sum(o.md) FILTER (WHERE m = 10), sum(o.md) FILTER (WHERE m = 11), sum(o.md) FILTER (WHERE m = 12),
       sum(o.dal) FILTER (WHERE m = 1), sum(o.dal) FILTER (WHERE m = 2), sum(o.dal) FILTER (WHERE m = 3),
       sum(o.dal) FILTER (WHERE m = 4), sum(o.dal) FILTER (WHERE m = 5), sum(o.dal) FILTER (WHERE m = 6),
       sum(o.dal) FILTER (WHERE m = 7), sum(o.dal) FILTER (WHERE m = 8), sum(o.dal) FILTER (WHERE m = 9),
       sum(o.dal) FILTER (WHERE m = 10), sum(o.dal) FILTER (WHERE m = 11), sum(o.dal) FILTER (WHERE m = 12),
       100 + sum(o.md), 50 + sum(o.dal)
  FROM riadky r JOIN ksz.subjekty s ON s.zlozka = 24 AND s.refer = 'M' || r.n JOIN obraty o ON o.ucet = r.ucet
 GROUP BY s.cislo_subjektu, r.ucet;
ANALYZE ksz.subjekty; ANALYZE ksz.dennik; ANALYZE ksz.msuc; ANALYZE ksz.bankove_vypisy_polozka;
)";

struct TCas {
  double nQuery = 0, nRender = 0;
  int nRows = 0, nPages = 0;
};

TCas Dennik(TBenchSession& s, int nDo, bool bRender, QString* pPlan) {
  TREP_DennikForm d;
  d.FormCreate();
  d.FInit(24, 23);
  d.rbtDatum->setChecked(true);
  d.rbtDatumClick();
  d.rbtD_OdDo->setChecked(true);
  d.cmbD_Od->setCurrentIndex(0);
  d.cmbD_Do->setCurrentIndex(nDo);
  TCas c;
  QElapsedTimer t;
  t.start();
  auto q = d.Data();
  c.nQuery = Ms(t);
  c.nRows = q->RecordCount();
  if (pPlan)
    *pPlan = Plan(s.owner, *q);
  if (bRender) {
    QList<std::pair<QString, QVariant>> a;
    for (const auto& [sMeno, sHodnota] : d.Premenne())
      a.append({sMeno, sHodnota});
    c.nRender = Render(QStringLiteral("dennik_datum"), {{QStringLiteral("Zoznam Data"), q.get()}}, a, c.nPages);
  }
  return c;
}

// The cards of every account as the report runs them: the master query and the
// statement of all the master's accounts' lines, which the report then finds by
// their account; rendered when asked.
TCas Karty(TBenchSession& s, int nDo, bool bRender, QString* pPlan, QString* pPlanUcet, QString* pMasterPlan,
           double* pOrdered, int* pOrderedRows) {
  TREP_KartyUctovForm d;
  d.FormCreate();
  d.FInit(25, 24);
  d.cmbKAR_Od->setCurrentIndex(0);
  d.cmbKAR_Do->setCurrentIndex(nDo);
  TCas c;
  QElapsedTimer t;
  t.start();
  auto m = d.Master();
  m->Open();
  auto q = d.Detail(m.get());
  q->Open();
  c.nQuery = Ms(t);
  c.nRows = q->RecordCount();
  if (pPlan) {
    *pPlan = Plan(s.owner, *q);
    *pMasterPlan = Plan(s.owner, *m);
    // The card of one account chosen alone ("Len vybrané"): an account in the middle.
    auto u = d.Detail(m.get());
    m->SetRecNo(m->RecordCount() / 2);
    u->SetParam(QStringLiteral("ucty"), QStringLiteral("{%1}").arg(m->FieldByName(QStringLiteral("ucet")).AsInteger()));
    *pPlanUcet = Plan(s.owner, *u);
  }
  if (pOrdered) {
    // The same lines in one statement: each line once per account it carries,
    // ordered by the account as the cards list them, no account asked for.
    auto o = d.Detail(m.get());
    for (QString& sRiadok : o->SQL) {
      if (sRiadok.startsWith(QLatin1String("WHERE ")))
        sRiadok = QStringLiteral("WHERE d.prevzaty = 'A' AND ds.rok = :rok AND d.mesiac BETWEEN :mesod AND :mesdo");
      if (sRiadok.startsWith(QLatin1String("ORDER BY ")))
        sRiadok = QStringLiteral("ORDER BY k.ucet, d.datum, mu.refer, du.refer");
    }
    t.restart();
    o->Open();
    *pOrdered = Ms(t);
    *pOrderedRows = o->RecordCount();
  }
  if (bRender) {
    m->First();
    c.nRender = Render(QStringLiteral("kartyuctov"), {{QStringLiteral("Master Data"), m.get()}, {QStringLiteral("Detail Data"), q.get()}},
                       {{QStringLiteral("PARTNER"), 0}, {QStringLiteral("TEXTY"), 1}, {QStringLiteral("TITLE"), QStringLiteral("Karty účtov")}},
                       c.nPages);
  }
  return c;
}

TCas HlavnaKniha(TBenchSession& s, QString* pPlan) {
  TREP_HlavnaKnihaForm d;
  d.FormCreate();
  d.FInit(25, 24);
  d.cmbMesiac->setCurrentIndex(10);
  TCas c;
  QElapsedTimer t;
  t.start();
  auto q = TREP_HlavnaKnihaForm::Data();
  c.nQuery = Ms(t);
  c.nRows = q->RecordCount();
  if (pPlan)
    *pPlan = Plan(s.owner, *q);
  TSYS_Report report;
  report.LoadFromFile(QStringLiteral(KOLMARX_SOURCE_DIR "/reports/frx_") + d.Sablona() + QStringLiteral(".xml"));
  report.SetDataSet(QStringLiteral("Master Data"), q.get());
  report.SetVariable(QStringLiteral("MESIAC"), QStringLiteral("11"));
  for (const auto& [sMeno, sText] : d.Memo())
    report.Object(sMeno).Text = sText;
  t.restart();
  c.nPages = report.Prepare().PageCount();
  c.nRender = Ms(t);
  return c;
}

void Vypis(const char* sNazov, const std::vector<TCas>& a) {
  std::vector<double> aQ, aR;
  for (const TCas& c : a) {
    aQ.push_back(c.nQuery);
    aR.push_back(c.nRender);
  }
  std::printf("  %-44s query %8.0f ms (median of %zu; best %.0f)   render %8.0f ms   %d rows, %d sheets\n", sNazov,
              Median(aQ), a.size(), Best(aQ), Median(aR), a.back().nRows, a.back().nPages);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 1000000;
  try {
    std::printf("ledger reports: %d journal lines of 2026 on 800 accounts\n", nRiadkov);
    TBenchSession s;
    QElapsedTimer t;
    t.start();
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nRiadkov));
    std::printf("  data written in %.0f s\n", Ms(t) / 1000);
    SYS_Global->sRok = QStringLiteral("2026");
    s.owner.Value(QStringLiteral("SELECT count(*), sum(suma) FROM ksz.dennik")); // the pages read once
    QString sPlanDennik, sPlanKarty, sPlanKarta, sPlanUcty, sPlanHK;
    std::vector<TCas> aDennik, aDennikJan, aKarty, aKartyJan, aHK;
    std::vector<double> aPomer, aUsporiadany;
    int nUsporiadanych = 0;
    for (int i = 0; i < 3; ++i) {
      aDennik.push_back(Dennik(s, 11, false, i == 0 ? &sPlanDennik : nullptr));
      aDennikJan.push_back(Dennik(s, 0, true, nullptr));
      double nUsporiadany = 0;
      aKarty.push_back(Karty(s, 11, false, i == 0 ? &sPlanKarty : nullptr, &sPlanKarta, &sPlanUcty, &nUsporiadany,
                             &nUsporiadanych));
      aUsporiadany.push_back(nUsporiadany);
      aPomer.push_back(aKarty.back().nQuery / nUsporiadany);
      aKartyJan.push_back(Karty(s, 0, true, nullptr, nullptr, nullptr, nullptr, nullptr));
      aHK.push_back(HlavnaKniha(s, i == 0 ? &sPlanHK : nullptr));
    }
    Vypis("journal by date, January to December", aDennik);
    Vypis("journal by date, January", aDennikJan);
    Vypis("account cards of all accounts, the year", aKarty);
    Vypis("account cards of all accounts, January", aKartyJan);
    Vypis("general ledger, November (analytic, brief)", aHK);
    const double nPomer = Median(aPomer);
    std::printf("  one ordered query of the cards' lines       %8.0f ms (median), %d rows\n", Median(aUsporiadany),
                nUsporiadanych);
    std::printf("  cards' queries / the ordered query: %.2f (goal: within 5): %s\n", nPomer, nPomer <= 5 ? "met" : "MISSED");
    for (size_t i = 0; i < aPomer.size(); ++i)
      std::printf("    run %zu: %.0f ms / %.0f ms = %.2f\n", i + 1, aKarty[i].nQuery, aUsporiadany[i], aPomer[i]);
    const bool bSeq = sPlanKarta.contains(QLatin1String("Seq Scan on dennik"));
    std::printf("  sequential scan of ksz.dennik for one account chosen alone: %s\n", bSeq ? "YES" : "none");
    std::printf("\n  plan of the journal by date (the year):\n%s\n", qPrintable(sPlanDennik));
    std::printf("\n  plan of the lines of all the cards' accounts:\n%s\n", qPrintable(sPlanKarty));
    std::printf("\n  plan of one account's lines, the account chosen alone (one in the middle):\n%s\n",
                qPrintable(sPlanKarta));
    std::printf("\n  plan of the cards' accounts:\n%s\n", qPrintable(sPlanUcty));
    std::printf("\n  plan of the general ledger:\n%s\n", qPrintable(sPlanHK));
    if (aKarty.back().nRows != nUsporiadanych)
      std::printf("  the cards list %d lines, the ordered query %d: NOT THE SAME\n", aKarty.back().nRows, nUsporiadanych);
    return bSeq || aKarty.back().nRows != nUsporiadanych ? 1 : 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_ledger_reports: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
