// The confirmation of personal-data processing for 1 000 marked employees: the rows
// of the print (the employees by surname, in the dialog's one statement) and the
// employer's data it reads, then the three pages per employee prepared and written to
// PDF. Prints the statements of the print's data (goal: 1 for the employees whatever
// their count) and the ratio of its query time to one set-based SELECT of the same
// rows (goal: within 3).
//   bench_dokumenty_zamestnancov [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/payroll/documents/REP_MZDOURamec.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

// Seeds the employees through the owner's connection, then runs the print's own path on the
// working connection: Zamestnanci turns the marked record numbers into a dataset, which the report
// engine lays out and exports. Each phase restarts the same timer, and the statement counts are
// reset before each counted phase, so no figure includes another phase's work. An EKolmar from any
// step ends the run with exit code 1.
int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  try {
    TBenchSession s;
    // RETURNING can give back only columns of the inserted table, so the running number travels
    // inside refer and is cut out again: 'Z000042' gives 42.
    s.owner.Exec(QStringLiteral(
                     "CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, "
                     "vytvoril, zmenil) SELECT 902, 2026, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 "
                     "FROM generate_series(1, :n) g RETURNING cislo_subjektu, CAST(substr(refer, 2) AS integer) AS n) "
                     "SELECT * FROM p"),
                 {{QStringLiteral("n"), n}});
    // The multiplication scatters the surnames, so the rows are not stored in the order the print
    // needs. With 1 000 employees the first gets 7919 % 1000, that is Priezvisko000919.
    s.owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, titul) SELECT cislo_subjektu, "
        "'Priezvisko' || lpad((n * 7919 % :n)::text, 6, '0'), 'Meno', CASE WHEN n % 5 = 0 THEN 'Ing.' END FROM b_zam;"
        "INSERT INTO ksz.firma (rok, firma_nazov, obec) VALUES (2026, 'Alfa s.r.o.', 'Nitra') ON CONFLICT DO NOTHING;"
        "ANALYZE ksz.mzd_zakladne_udaje").replace(QStringLiteral(":n"), QString::number(n)));
    SYS_Global->sRok = QStringLiteral("2026");
    QList<int> aOznacene;
    // Without ORDER BY the marked numbers come in no promised order; sorting is left to the
    // print's statement.
    const TSYS_Result r = s.owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM b_zam"));
    for (int i = 0; i < r.RowCount(); ++i)
      aOznacene << int(r.AsInteger(i, 0));
    TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
    TSYS_ReportForm host;
    SYS_ReportForm = &host;
    std::printf("personal-data confirmation, %d marked employees\n", n);

    work.ResetCounts();
    QElapsedTimer cas;
    cas.start();
    const auto pData = TREP_MZDOURamec::Zamestnanci(aOznacene);
    const double nDotaz = Ms(cas);
    const qint64 nPrikazy = work.Counts().nStatements;
    // A wrong row count ends the run, since the timing would otherwise describe a different amount
    // of work.
    if (pData->RecordCount() != n)
      throw EKolmar(QStringLiteral("%1 rows instead of %2").arg(pData->RecordCount()).arg(n));
    work.ResetCounts();
    for (const char* sUdaj : {"FIRMA_NAZOV", "ULICA", "CISLO", "PSC", "OBEC", "ICO"})
      SYS_Global->GetUdajFirmy(QLatin1String(sUdaj));
    const qint64 nFirma = work.Counts().nStatements;

    cas.restart();
    s.owner.Exec(QStringLiteral("SELECT CASE WHEN coalesce(titul, '') <> '' THEN titul || ' ' ELSE '' END || "
                                "trim(coalesce(meno, '')) || ' ' || trim(coalesce(priezvisko, '')) FROM "
                                "ksz.mzd_zakladne_udaje WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_zam) "
                                "ORDER BY priezvisko, meno, titul"));
    const double nSada = Ms(cas);

    cas.restart();
    host.LoadReport(QStringLiteral("mzd_ou_potvrdenie"));
    // The report gets a plain pointer while pData keeps ownership, so pData has to live until the
    // pages are prepared.
    host.frxReport.SetDataSet(QStringLiteral("Master Data"), pData.get());
    const int nStran = int(host.frxReport.Prepare().aSheets.size());
    const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-bench-ou.pdf"));
    host.frxReport.ExportPdf(sPdf);
    const double nTlac = Ms(cas);
    // The file is deleted after the time is taken, so the deletion is not measured.
    QFile::remove(sPdf);
    SYS_ReportForm = nullptr;

    std::printf("  employees: %lld statement(s) (goal 1), %.1f ms; firm data: %lld statement(s)\n", nPrikazy, nDotaz,
                nFirma);
    // A query of 6 ms against a SELECT of 2 ms prints 3.0, just within the goal; a SELECT time of
    // 0 prints 0.0 instead of dividing by zero.
    std::printf("  set-based SELECT of the same rows: %.1f ms, ratio %.1f (goal at most 3)\n", nSada,
                nSada > 0 ? nDotaz / nSada : 0.0);
    std::printf("  %d pages prepared and written to PDF in %.0f ms\n", nStran, nTlac);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_dokumenty_zamestnancov: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
