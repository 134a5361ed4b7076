// The print of marked issued invoices: 1 000 (default) invoices of five lines each,
// four at the standard rate with their VAT records and one drawing an advance, all
// marked and printed as one report from the invoice template to PDF. Figures: the
// statements per invoice of the dialog's initialisation and query (as the working
// session's connection counts them), the query time, the render time, pages per
// second, and the query time against one set-based SELECT of the same lines and
// summaries in the same run.
//   bench_faktury_tlac [invoices]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "reports/documents/REP_FakturaForm.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <cstdio>

// Seeds the data through the owner connection, then times three stretches with one timer: the
// form's initialisation, its queries and the rendering. A set-based SELECT timed in between gives
// the yardstick for the queries. Only a refused FInit ends the run with 1; a missed goal is merely
// visible in the printed figures.
int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 1000;
  TBenchSession s;
  SYS_Global->SetCurDate(QDate(2026, 6, 15));
  const int nKod = s.KodDPH(TestUcet(s.owner, QStringLiteral("343020"), 2020));
  // The amounts written below are worked out at 23 %, so the code's rate has to match them: 100
  // net carries 23 of VAT.
  s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_polozka SET sadzba = 23 WHERE cislo_subjektu = :k"), {{QStringLiteral("k"), nKod}});
  const int nPartner = s.Zaznam(11, QStringLiteral("P0001"));
  const int nZaloha = s.Zaznam(29, QStringLiteral("Z0001"));
  // This single advance is shared by the whole run; the fifth line of every invoice draws on it.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, d_vystav, sadzba) VALUES (:z, 'I', :p, '2026-03-01', :k)"),
               {{QStringLiteral("z"), nZaloha}, {QStringLiteral("p"), nPartner}, {QStringLiteral("k"), nKod}});
  const TSYS_Params p{{QStringLiteral("n"), nFaktur}, {QStringLiteral("p"), nPartner}, {QStringLiteral("k"), nKod},
                      {QStringLiteral("z"), nZaloha}, {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}};
  // The record numbers come from the insert into subjekty, and RETURNING hands them to the headers
  // in the same statement. The totals must agree with the lines inserted next: four lines of 100
  // with 23 % VAT make 492, the drawn advance takes off 50, and 442 stays due.
  s.owner.Exec(QStringLiteral(
                   "WITH f AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                   "SELECT 30, 2026, 'OF' || lpad(i::text, 6, '0'), 'Predaj tovaru', localtimestamp, localtimestamp, 0, 0 "
                   "FROM generate_series(1, :n) i RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, d_evidencie, "
                   "d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, neuhr_suma, "
                   "neuhr_suma_cm, mena, p_nazov) SELECT cislo_subjektu, :p, cislo_subjektu::text, '2026-06-10', '2026-06-10', "
                   "'2026-06-10', '2026-06-24', 'Z', 492, 492, -50, -50, 442, 442, 442, 442, :m, 'Odberateľ s.r.o.' FROM f"),
               p);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, sadzba, mj, mnozstvo, "
                              "jedn_cena_cm, suma_r, suma_r_cm, zaloha) SELECT h.cislo_subjektu, r, 'Položka ' || r, "
                              "CASE WHEN r < 5 THEN CAST(:k AS integer) END, 'ks', 1, CASE WHEN r < 5 THEN 100 ELSE -50 END, "
                              "CASE WHEN r < 5 THEN 100 ELSE -50 END, CASE WHEN r < 5 THEN 100 ELSE -50 END, "
                              "CASE WHEN r = 5 THEN CAST(:z AS integer) END FROM ksz.pohladavky_hlavicka h CROSS JOIN generate_series(1, 5) r"),
               p);
  // RETURNING can give back only columns of the inserted rows, so refer is built from invoice
  // number and line, such as D57-3, and the join uses it to find the line each new record belongs
  // to. The drawn 50 is split at 23 % into 40.65 of base and 9.35 of VAT.
  s.owner.Exec(QStringLiteral(
                   "WITH l AS (SELECT cislo_subjektu, riadok FROM ksz.pohladavky_polozka), "
                   "d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                   "SELECT 30, 2026, 'D' || l.cislo_subjektu || '-' || l.riadok, 'DPH', localtimestamp, localtimestamp, 0, 0 "
                   "FROM l RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, zaklad_cm, dph_cm, "
                   "cerpanie, strana) SELECT d.cislo_subjektu, l.cislo_subjektu, l.riadok, '2026-06-10', "
                   "CASE WHEN l.riadok < 5 THEN 100 ELSE -40.65 END, CASE WHEN l.riadok < 5 THEN 23 ELSE -9.35 END, "
                   "CASE WHEN l.riadok < 5 THEN 100 ELSE -40.65 END, CASE WHEN l.riadok < 5 THEN 23 ELSE -9.35 END, "
                   "CASE WHEN l.riadok < 5 THEN 'N' ELSE 'A' END, 'VYS' FROM l JOIN d ON d.refer = 'D' || l.cislo_subjektu "
                   "|| '-' || l.riadok"),
               p);
  QList<int> aFaktury;
  const TSYS_Result r = s.owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.pohladavky_hlavicka ORDER BY 1"));
  for (int i = 0; i < r.RowCount(); ++i)
    aFaktury << r.AsString(i, 0).toInt();

  TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
  TREP_FakturaForm f;
  f.FormCreate();
  f.aSubjekty = aFaktury;
  f.nPocetSub = int(aFaktury.size());
  f.nSubjektAkt = aFaktury.value(0);
  // Zeroed after FormCreate, so the count covers just FInit and the four datasets. Seeding and the
  // comparison SELECT run on the owner connection.
  work.ResetCounts();
  QElapsedTimer cas;
  cas.start();
  if (!f.FInit(TREP_FakturaForm::nTriedaFaktur, 30)) {
    std::printf("FInit refused\n");
    return 1;
  }
  const double nInit = cas.nsecsElapsed() / 1e6;
  cas.restart();
  const auto pHlavicky = f.Hlavicky();
  const auto pRiadky = f.Riadky();
  const auto pZalohy = f.Zalohy();
  const auto pFirma = TREP_FakturaForm::Firma();
  const double nDotaz = cas.nsecsElapsed() / 1e6;
  // Read before the rendering, so any statements the report might issue stay out of the figure.
  const qint64 nPrikazov = work.Counts().nStatements;

  cas.restart();
  // The aggregate has no GROUP BY and so yields exactly one row per invoice, which keeps the cross
  // join from dropping or multiplying lines. With drawings filtered out, each invoice sums to 400
  // of base and 92 of VAT, repeated on its five lines.
  s.owner.Exec(QStringLiteral("SELECT h.*, l.*, v.* FROM ksz.pohladavky_hlavicka h JOIN ksz.pohladavky_polozka l "
                              "ON l.cislo_subjektu = h.cislo_subjektu CROSS JOIN LATERAL (SELECT sum(d.zaklad) AS z, "
                              "sum(d.dph) AS v FROM ksz.suma_dph d WHERE d.prv_doklad = h.cislo_subjektu AND d.cerpanie = 'N') v "
                              "ORDER BY h.cislo_subjektu, l.riadok"));
  const double nSet = cas.nsecsElapsed() / 1e6;

  // The global points to this local object, so it is cleared before main ends. The form and
  // datasets are declared earlier and therefore outlive the host that uses them.
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  host.frmParam = &f;
  cas.restart();
  host.LoadReport(f.Sablona());
  // The report gets raw pointers; the smart pointers above keep ownership, and their record counts
  // are still read for the output.
  host.frxReport.SetDataSet(QStringLiteral("Master Data"), pHlavicky.get());
  host.frxReport.SetDataSet(QStringLiteral("Detail Data"), pRiadky.get());
  host.frxReport.SetDataSet(QStringLiteral("Zaloha Data"), pZalohy.get());
  host.frxReport.SetDataSet(QStringLiteral("Firma Data"), pFirma.get());
  for (const char* v : {"TM", "COPYRIGHT", "SPRACOVAL"})
    host.frxReport.SetVariable(QLatin1String(v), QStringLiteral("EUR"));
  host.frxReport.SetVariable(QStringLiteral("JE_PODPIS"), 0);
  host.frxReport.SetVariable(QStringLiteral("TLACIT_QR"), 1);
  const int nStran = int(host.frxReport.Prepare().aSheets.size());
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-bench-faktury.pdf"));
  host.frxReport.ExportPdf(sPdf);
  // Includes loading the template and binding the data as well as preparing and exporting;
  // deleting the PDF is left out.
  const double nTlac = cas.nsecsElapsed() / 1e6;
  SYS_ReportForm = nullptr;
  QFile::remove(sPdf);

  std::printf("invoices: %d, rows: %d headers, %d lines, %d advance drawings\n", nFaktur, pHlavicky->RecordCount(),
              pRiadky->RecordCount(), pZalohy->RecordCount());
  std::printf("statements of initialisation and query: %lld (%.2f per invoice; goal at most 6)\n", nPrikazov,
              double(nPrikazov) / nFaktur);
  std::printf("initialisation (the VAT year of every marked invoice): %.0f ms\n", nInit);
  std::printf("query: %.0f ms, set-based SELECT of the same lines and summaries: %.0f ms, ratio %.1f\n", nDotaz, nSet,
              nSet > 0 ? nDotaz / nSet : 0.0);
  std::printf("render (prepare and PDF): %.0f ms, %d pages, %.1f pages/s\n", nTlac, nStran,
              nTlac > 0 ? nStran * 1000.0 / nTlac : 0.0);
  // Seeding and the comparison SELECT are not part of this sum.
  std::printf("total: %.1f s (goal 60 s)\n", (nInit + nDotaz + nTlac) / 1000.0);
  return 0;
}
