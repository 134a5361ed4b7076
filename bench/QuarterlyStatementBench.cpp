// The quarterly statement of withheld tax advances, fourth quarter of 2012, over 100
// and 1 000 employees computed in every month of 2012 (and December 2011), every
// tenth with a deduction of the annual tax settlement ("470" or "472") in each
// month: the XML export as the dialog runs it (the review form confirmed as it
// opens), the print into the official forms (both FDF files, the blank forms not
// installed, so the statement's lines shown on our own page) and the print of the
// same data as of 2009 over the pictures of its form, each its time and its
// statements, against one set-based query of the same twelve months' sums through
// the same connection, in the same run. The median of three after a first run,
// with the ratio.
//   bench_prehlad_stvrtrocny
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchHlasenie.h"
#include "BenchTrips.h"
#include "reports/tax/REP_MZDPrehladZrazForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <tuple>

namespace {

// The firm, the payroll configuration (pay day 15), the deduction kinds, %1
// employees' computed pay in each month of year %2 and December of %3, the year
// before, deductions of every tenth of them.
const char* const sData = R"(
INSERT INTO ksz.firma (rok, firma_nazov, dic, typ_organizacie, ulica, cislo, psc, obec, ts)
VALUES (%2, 'Alfa s.r.o.', '20%23456', 'PO', 'Hlavná', '1', '81101', 'Bratislava', 1)
ON CONFLICT (rok) DO UPDATE SET typ_organizacie = 'PO', dic = excluded.dic;
INSERT INTO ksz.mzd_konfig_modul (rok, denvyp, ucet) VALUES (%2, '15', '19-123456')
ON CONFLICT (rok) DO UPDATE SET denvyp = excluded.denvyp;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 908, %2, k, k, 0, 0 FROM unnest(ARRAY['470', '472']) k;
WITH v AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 931, %2, g::text, (g % 12 + 1)::text, 0, 0 FROM generate_series(1, 12 * %1) g RETURNING cislo_subjektu, refer, nazov)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, brutto_d, dan, bondan, zvldan)
  SELECT cislo_subjektu, nazov::smallint, refer::integer % %1, 1000 + refer::integer % 700,
         80 + refer::integer % 90, CASE WHEN refer::integer % 4 = 0 THEN 140 ELSE 0 END,
         CASE WHEN refer::integer % 7 = 0 THEN 12 ELSE 0 END FROM v;
WITH v AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 931, %3, g::text, '12', 0, 0 FROM generate_series(1, %1) g RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, dan, zvldan)
  SELECT cislo_subjektu, 12, refer::integer, 90, 5 FROM v;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 933, %2, g::text, (g % 12 + 1)::text, 0, 0 FROM generate_series(1, 12 * %1 / 10) g RETURNING cislo_subjektu, refer, nazov),
hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale)
  SELECT cislo_subjektu, refer::integer, nazov::smallint, 'N' FROM h RETURNING cislo_subjektu, pracovnik)
INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma)
  SELECT hh.cislo_subjektu, 1, d.cislo_subjektu, CASE WHEN d.refer = '470' THEN -30 ELSE -10 END
    FROM hh JOIN ksz.subjekty d ON d.zlozka = 908 AND d.refer = (ARRAY['470', '472'])[hh.pracovnik % 2 + 1];
ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_zrazky_polozka; ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.subjekty;
)";

// The same sums of the twelve months of year %1 (%2 the year before) in one statement.
const char* const sMnozinovo = R"(
SELECT m.mesiac, v.dan, v.bonus, v.zvldan, p.zvldan, z.s470, z.s472
FROM generate_series(1, 12) m(mesiac)
LEFT JOIN (SELECT v.mesiac, sum(v.dan) AS dan, sum(v.bondan) AS bonus, sum(v.zvldan) AS zvldan
             FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu
            WHERE s.rok = %1 GROUP BY v.mesiac) v ON v.mesiac = m.mesiac
LEFT JOIN (SELECT sum(v.zvldan) AS zvldan FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu
            WHERE s.rok = %2 AND v.mesiac = 12) p ON m.mesiac = 1
LEFT JOIN (SELECT zh.mesiac, sum(zp.suma) FILTER (WHERE subdm.refer = '470') AS s470,
                  -sum(zp.suma) FILTER (WHERE subdm.refer = '472') AS s472
             FROM ksz.mzd_zrazky_polozka zp JOIN ksz.mzd_zrazky_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu
             JOIN ksz.subjekty subdm ON subdm.cislo_subjektu = zp.dm
             JOIN ksz.subjekty s ON s.cislo_subjektu = zh.cislo_subjektu
            WHERE s.rok = %1 AND zp.suma <> 0 AND subdm.refer IN ('470', '472') GROUP BY zh.mesiac) z
  ON z.mesiac = m.mesiac
)";

// One database of nZamestnancov employees: of the export, of the print and of the
// print of 2009 their medians, the set-based query's, their ratios and statements.
std::tuple<TVysledokHlasenia, TVysledokHlasenia, TVysledokHlasenia> Meraj(int nZamestnancov) {
  TBenchSession s;
  for (int nRok : {2012, 2009})
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nZamestnancov).arg(nRok).arg(nRok - 1));
  const QString sMnozinovo2012 = QString::fromUtf8(sMnozinovo).arg(2012).arg(2011);
  SYS_Global->sRok = QStringLiteral("2012");
  QTemporaryDir dir;
  const QString sOldExePath = SYS_Global->sExePath;
  SYS_Global->sExePath = dir.path() + u'/';
  for (const char* sPriecinok : {"XML", "FDF", "reports"})
    QDir().mkpath(dir.filePath(QLatin1String(sPriecinok)));
  QFile::copy(QStringLiteral(KOLMARX_SOURCE_DIR "/reports/frx_formular.xml"), dir.filePath(QStringLiteral("reports/frx_formular.xml")));
  // The print shows our own page in the preview, closed after each run.
  TSYS_ReportForm host;
  host.nTyp = 1;
  SYS_ReportForm = &host;
  TREP_MZDPrehladZrazForm f;
  f.FormCreate();
  if (!f.FInit(0, 0))
    throw EKolmar(QStringLiteral("the dialog did not open"));
  f.cmbHS_Stvrtrok->setCurrentIndex(3);
  const TVysledokHlasenia v =
      ZmerajExport(s, f.btnExport, sMnozinovo2012, 12, dir.filePath(QStringLiteral("XML")));
  const TVysledokHlasenia t = ZmerajExport(
      s,
      [&] {
        f.FRun();
        if (host.pPreview)
          host.pPreview->close();
      },
      sMnozinovo2012, 12, dir.filePath(QStringLiteral("FDF")), 2);
  // The print of 2009 over the pictures of its form, shown in the preview; it
  // writes no file.
  for (const char* sSubor : {"reports/frx_mzd_hlasenie_s.xml", "images/shlasenie1.jpg", "images/shlasenie2.jpg",
                             "images/shlasenie3.jpg"}) {
    QDir().mkpath(QFileInfo(dir.filePath(QLatin1String(sSubor))).path());
    QFile::copy(QStringLiteral(KOLMARX_SOURCE_DIR "/") + QLatin1String(sSubor), dir.filePath(QLatin1String(sSubor)));
  }
  QDir().mkpath(dir.filePath(QStringLiteral("prazdny")));
  SYS_Global->sRok = QStringLiteral("2009");
  const TVysledokHlasenia t2009 = ZmerajExport(
      s,
      [&] {
        f.FRun();
        if (host.pPreview)
          host.pPreview->close();
      },
      QString::fromUtf8(sMnozinovo).arg(2009).arg(2008), 12, dir.filePath(QStringLiteral("prazdny")), 0);
  SYS_ReportForm = nullptr;
  SYS_Global->sExePath = sOldExePath;
  for (const auto& [sVystup, r] : {std::pair{"export", v}, {"print", t}, {"print of 2009", t2009}}) {
    std::printf("  %5d employees: set-based query %8.1f ms, %s %8.1f ms (medians of 3), ratio %.2f, "
                "statements %lld\n",
                nZamestnancov, r.nMnozinovo, sVystup, r.nExport, r.nPomer, r.nPrikazov);
    std::printf("    goal within 3x of the set-based query: %s\n", r.nPomer <= 3 ? "met" : "MISSED");
  }
  return {v, t, t2009};
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    std::printf("Quarterly statement of withheld tax advances, fourth quarter of 2012\n");
    const auto [v100, t100, s100] = Meraj(100);
    const auto [v1000, t1000, s1000] = Meraj(1000);
    for (const auto& [sVystup, a, b] :
         {std::tuple{"export", v100, v1000}, {"print", t100, t1000}, {"print of 2009", s100, s1000}})
      std::printf("  goal the %s's statements the same at 100 and 1000 employees (%lld, %lld): %s\n", sVystup,
                  a.nPrikazov, b.nPrikazov, a.nPrikazov == b.nPrikazov ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_prehlad_stvrtrocny: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
