// The pay slips and the recapitulation of May 2026 for 1 000 employees printed to
// PDF: each employee with his computed pay and main contract's result of the month,
// six income lines and two deduction lines, every third paid by bank to his IBAN.
// For each report the query time (the rows built) and the render time (prepared and
// written to PDF) apart, its statements (per slip: goal at most 6), its pages and
// pages per second, and the ratio of the pay slips' query time to one set-based
// SELECT of the same slip values (the computed pay with its contract result and its
// income and deduction lines) in the same run. Goal: the slips within 20 s.
//   bench_pasky [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/payroll/REP_MZDRekapForm.h"
#include "reports/payroll/REP_MZDVypPaskaForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

// Every statement runs on s.owner, because b_zam is a temporary table and exists only in the
// session that created it. It keeps each employee's generated cislo_subjektu beside his ordinal n,
// and the later inserts select from it to create one set of records per employee. The caller must
// pass n of at least 1.
void Data(TBenchSession& s, int n) {
  // ON CONFLICT DO NOTHING leaves a year row that already exists as it was, so the month is set by
  // a separate UPDATE that works whether the row was there or has just been inserted.
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
      "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
      "UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026;"
      "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40) ON CONFLICT (rok) DO NOTHING;"));
  // RETURNING can give back only columns of the inserted row, so the ordinal is read out of the
  // code itself: g = 7 is stored as 'Z000007', and the cast of the text from its second character
  // gives 7 again.
  s.owner.Exec(QStringLiteral(
                   "CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, "
                   "vytvoril, zmenil) SELECT 902, 2026, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 "
                   "FROM generate_series(1, :n) g RETURNING cislo_subjektu, CAST(substr(refer, 2) AS integer) AS n) "
                   "SELECT * FROM p"),
               {{QStringLiteral("n"), n}});
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rodne_cislo) SELECT cislo_subjektu, 'Z', "
      "'800101' || lpad(n::text, 4, '0') FROM b_zam;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 930, 2026, cislo_subjektu, "
      "  'Úväzok', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
      "INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, uvazok, d_odp, h_odp, d_dov, z_dov, "
      "  mesacna_mzda, zak_nah_1) SELECT cislo_subjektu, 5, p, 1, 'A', 40, 20, 160, 2, 18, 1500, 1500 FROM h;"
      "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (918, 2026, '25', 'VšZP', 0, 0);"
      "INSERT INTO ksz.mzd_zp (cislo_subjektu) SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 918;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 931, 2026, cislo_subjektu, "
      "  'Výpočet', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
      "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, sposob_vypl, vypl_miesto, zdr_poist, "
      "  mzda_p, spolu, zakfond_zdr, fond_zdr, fond_zdr_pod, zakfond_nem, fond_nem, fond_nem_pod, zakfond_sta, fond_sta, "
      "  fond_sta_pod, brutto_d, fondy_d, dan, zaloha, plat, ucet) SELECT h.cislo_subjektu, 5, h.p, 1, "
      "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 917 AND refer = CASE WHEN z.n % 3 = 0 THEN '002' "
      "  ELSE '001' END), (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 919 AND refer = '001'), "
      "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 918), 1500, 1500, 1500, 60, 150, 1500, 21, 21, 1500, "
      "  60, 210, 1500, 141, 200, 100, CASE WHEN z.n % 3 = 0 THEN 0 ELSE 1019 END, CASE WHEN z.n % 3 = 0 THEN 1019 "
      "  ELSE 0 END FROM h JOIN b_zam z ON z.cislo_subjektu = h.p;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 925, 2026, cislo_subjektu, "
      "  'Hrubé mzdy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
      "hh AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) SELECT "
      "  cislo_subjektu, p, 1, 5, 'N' FROM h RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, dni, hodiny, suma) SELECT hh.cislo_subjektu, g, "
      "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka IN (905, 906) AND rtrim(refer) = (ARRAY['110', '120', "
      "  '130', '210', '220', '230'])[g] ORDER BY cislo_subjektu LIMIT 1), 2, 16, 100 + g FROM hh, generate_series(1, 6) g;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 933, 2026, cislo_subjektu, "
      "  'Zrážky', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
      "hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) SELECT cislo_subjektu, p, 5, "
      "  'N' FROM h RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, mnozstvo, suma) SELECT hh.cislo_subjektu, g, "
      "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = (ARRAY['401', '484'])[g]), 0, 20 * g "
      "  FROM hh, generate_series(1, 2) g;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 929, 2026, cislo_subjektu, "
      "  'Účty', 0, 0 FROM b_zam WHERE n % 3 = 0 RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
      "hh AS (INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, p FROM h "
      "  RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_ucty_polozka (cislo_subjektu, riadok, kod, iban) SELECT cislo_subjektu, 1, 'M1', "
      "  'SK3112000000198742637541' FROM hh;"
      "ANALYZE ksz.subjekty; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_prijem_hlavicka; "
      "ANALYZE ksz.mzd_prijem_polozka; ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.mzd_zrazky_polozka"));
}

// The same slip values in one set-based SELECT.
const QString sSada = QStringLiteral(
    "SELECT v.*, u.d_odp, u.h_odp, u.uvazok, z.refer, z.nazov, "
    "  (SELECT json_agg(json_build_array(dm.nazov, p.dni, p.hodiny, p.suma) ORDER BY dm.refer) FROM "
    "   ksz.mzd_prijem_hlavicka ph JOIN ksz.mzd_prijem_polozka p ON p.cislo_subjektu = ph.cislo_subjektu "
    "   JOIN ksz.subjekty dm ON dm.cislo_subjektu = p.dm WHERE ph.pracovnik = v.pracovnik AND ph.mesiac = v.mesiac), "
    "  (SELECT json_agg(json_build_array(dm.nazov, p.mnozstvo, p.suma)) FROM ksz.mzd_zrazky_hlavicka zh "
    "   JOIN ksz.mzd_zrazky_polozka p ON p.cislo_subjektu = zh.cislo_subjektu JOIN ksz.subjekty dm "
    "   ON dm.cislo_subjektu = p.dm WHERE zh.pracovnik = v.pracovnik AND zh.mesiac = v.mesiac) "
    "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu AND s.rok = 2026 "
    "JOIN ksz.mzd_uvazok u ON u.pracovnik = v.pracovnik AND u.mesiac = v.mesiac AND u.hlavna = 'A' "
    "JOIN ksz.subjekty z ON z.cislo_subjektu = v.pracovnik WHERE v.mesiac = 5 ORDER BY z.refer");

// The figures of one report, collected in two steps: main sets nDotaz and nPrikazy after the fill,
// Vytlac sets nTlac and nStran. Both times are in milliseconds, and Vypis needs all four values.
struct TTlac {
  double nDotaz = 0, nTlac = 0;
  qint64 nPrikazy = 0;
  int nStran = 0;
};

// The render of the loaded report with its data: prepared and written to PDF.
void Vytlac(TSYS_Report& report, TTlac& t, const char* sMeno) {
  // The clock covers both the preparation and the PDF export; loading the template and setting the
  // variables happen in main before it starts.
  QElapsedTimer cas;
  cas.start();
  t.nStran = int(report.Prepare().aSheets.size());
  const QString sPdf = QDir::temp().filePath(QLatin1String(sMeno));
  report.ExportPdf(sPdf);
  // Read before the file is removed, so that the deletion does not count as render time.
  t.nTlac = Ms(cas);
  QFile::remove(sPdf);
}

// n divides the statement count and must not be zero; main raises it to at least 1.
void Vypis(const char* sCo, const TTlac& t, int n) {
  // The speed comes from the render time alone: 1000 pages in 4000 ms print as 250.0 pages/s. A
  // render time of zero prints 0.0 instead of dividing by it.
  std::printf("  %s: query %.0f ms, %lld statements (%.3f per employee), render %.0f ms, %d pages, %.1f pages/s\n", sCo,
              t.nDotaz, t.nPrikazy, double(t.nPrikazy) / n, t.nTlac, t.nStran, t.nTlac > 0 ? t.nStran * 1000.0 / t.nTlac : 0.0);
}

} // namespace

int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  // Text that is not a number gives 0 from atoi and is raised to 1, as is a negative count, so the
  // divisions by n below stay defined.
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  try {
    TBenchSession s;
    // The date lies in the month that Data fills (mesiac 5 of 2026) and is set before the report
    // forms are created.
    SYS_Global->SetCurDate(QDate(2026, 5, 31));
    Data(s, n);
    TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
    TSYS_ReportForm host;
    SYS_ReportForm = &host;
    std::printf("pay slips and recapitulation of May 2026, %d employees\n", n);

    TTlac paska;
    TREP_MZDVypPaskaForm d;
    d.FormCreate();
    // 902 is the folder into which Data puts the employees. A refusal ends the run, so no times
    // are printed for a report that was not filled.
    if (!d.FInit(902, 902))
      throw EKolmar(QStringLiteral("FInit refused"));
    // Reset after FCreate-style setup and FInit, so that their statements stay out of the count
    // per slip; the clock starts after them for the same reason.
    work.ResetCounts();
    QElapsedTimer cas;
    cas.start();
    // nPosun goes through Napln and is handed to the report below as POSUN, so the fill has to
    // come before the variables are set.
    int nPosun = 0;
    QString sPrepocet;
    d.Napln(nPosun, sPrepocet);
    paska.nDotaz = Ms(cas);
    // Taken straight after the fill, before the comparison SELECT and the template loading can run
    // further statements.
    paska.nPrikazy = work.Counts().nStatements;
    // A slip takes 16 rows however many lines the employee has, so 1000 employees must give 16000.
    // The same 16 goes to the report as MAXRIAD, and the two have to change together.
    if (d.tblHlavicka.RecordCount() != n * 16)
      throw EKolmar(QStringLiteral("%1 slip rows instead of %2").arg(d.tblHlavicka.RecordCount()).arg(n * 16));
    // The clock can be reused because the query time is already stored. The rows of the SELECT are
    // not used, only its time; json_agg folds the income and deduction lines into one row per
    // slip.
    cas.restart();
    s.owner.Exec(sSada);
    const double nSada = Ms(cas);
    host.LoadReport(QStringLiteral("mzd_paska"));
    // The report gets the address of the form's own table, so d must stay alive until Vytlac has
    // finished.
    host.frxReport.SetDataSet(QStringLiteral("Paska"), &d.tblHlavicka);
    for (const char* v : {"PREPOCET", "FIRMA", "COPYRIGHT", "SPRACOVAL"})
      host.frxReport.SetVariable(QLatin1String(v), QString());
    host.frxReport.SetVariable(QStringLiteral("MAXRIAD"), 16);
    host.frxReport.SetVariable(QStringLiteral("POSUN"), nPosun);
    Vytlac(host.frxReport, paska, "kolmarx-bench-pasky.pdf");
    Vypis("pay slips", paska, n);
    // The ratio uses the query time without the render: 400 ms against 100 ms prints 4.0. An
    // unmeasurably short SELECT prints 0.0.
    std::printf("  set-based SELECT of the same slip values: %.0f ms, ratio of the query %.1f\n", nSada,
                nSada > 0 ? paska.nDotaz / nSada : 0.0);
    // The total is query plus render: 3000 ms and 9000 ms print as 12.0 s. The comparison SELECT
    // and the template loading are not part of it.
    std::printf("  pay slips in all: %.1f s (goal at most 20 s), statements per slip %.3f (goal at most 6)\n",
                (paska.nDotaz + paska.nTlac) / 1000.0, double(paska.nPrikazy) / n);

    TTlac rekap;
    TREP_MZDRekapForm r;
    r.FormCreate();
    if (!r.FInit(902, 902))
      throw EKolmar(QStringLiteral("FInit refused"));
    // Without this second reset the statements of the pay slips would be counted to the
    // recapitulation as well.
    work.ResetCounts();
    cas.restart();
    r.Napln();
    rekap.nDotaz = Ms(cas);
    rekap.nPrikazy = work.Counts().nStatements;
    // The form itself names its template here, and the three tables filled by Napln are bound to
    // it by address, so r has to outlive the render.
    host.LoadReport(r.Sablona());
    host.frxReport.SetDataSet(QStringLiteral("Cast1"), &r.tblCast1);
    host.frxReport.SetDataSet(QStringLiteral("Cast2"), &r.tblCast2);
    host.frxReport.SetDataSet(QStringLiteral("Cast3"), &r.tblCast3);
    for (const char* v : {"TITLE", "FILTER", "FIRMA", "COPYRIGHT", "SPRACOVAL"})
      host.frxReport.SetVariable(QLatin1String(v), QString());
    for (const char* v : {"TLAC2", "STRUKT", "NOVASTRANA"})
      host.frxReport.SetVariable(QLatin1String(v), 1);
    Vytlac(host.frxReport, rekap, "kolmarx-bench-rekapitulacia.pdf");
    Vypis("recapitulation", rekap, n);
    // host is a local object of this block; the global pointer is cleared before host is
    // destroyed, so that it does not dangle.
    SYS_ReportForm = nullptr;
  } catch (const EKolmar& e) {
    // Figures already printed stay on standard output; the message goes to standard error, and the
    // exit code 1 tells a calling script that the run is incomplete.
    std::fprintf(stderr, "bench_pasky: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
