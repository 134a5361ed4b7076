// The bulk registration list of employees of 2026 over 1 000 employees with a
// computed contract each: the bulk "Zmena" rows of all of them (one statement, the
// list filled in memory) against that statement alone, and the dialog's export of
// the largest file the agency's schema takes (300 rows: the namespace, the
// employer's rows and the employees read, the lines built and written) against one
// SELECT of the same employees; time and statements, the median of three.
//   bench_registration_list [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "PremiumReportData.h"
#include "reports/insurance/REP_MZDHromRegListFOForm.h"
#include "reports/insurance/REP_RegListRiadky.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

// On the premium report's employees: their names and birth dates, and the payroll
// data of contract 1 computed, paid in cash.
const char* const sData = R"(
UPDATE ksz.mzd_zakladne_udaje SET priezvisko = 'Zamestnanec', meno = 'Ján', datum_nar = DATE '1980-01-01';
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 922, 2026, refer, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik)
  SELECT s.cislo_subjektu, z.cislo_subjektu FROM s JOIN ksz.subjekty z ON z.zlozka = 902 AND z.refer = s.refer;
INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu)
  SELECT cislo_subjektu, 1, 1, 'A' FROM ksz.mzd_mzdove_udaje_hlavicka;
UPDATE ksz.mzd_zmluvy_polozka SET icpv = lpad(zmluva::text, 12, '0');
ANALYZE ksz.mzd_mzdove_udaje_hlavicka; ANALYZE ksz.mzd_mzdove_udaje_polozka; ANALYZE ksz.mzd_zakladne_udaje;
)";

// What the export reads, asked at once: the rows' employees.
const char* const sJedenExport = R"(
SELECT z.*, st.kod FROM ksz.mzd_zakladne_udaje z LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = z.stat
 WHERE z.cislo_subjektu = ANY (string_to_array(:cisla, ',')::integer[]))";

constexpr int nSubor = 300;

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Bulk registration list of 2026: \"Zmena\" rows of %d employees, the export of %d rows\n",
                nZamestnancov, nSubor);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sPremiumReportData).arg(nZamestnancov).arg(0));
    s.owner.ExecScript(QString::fromUtf8(sData));
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->sDatabaza = QStringLiteral("vzor");
    QTemporaryDir dir;
    SYS_Global->sExePath = dir.path() + u'/';
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    TSYS_Connection& c = s.module.SQLConnect;
    TREP_MZDHromRegListFOForm f;
    f.FormCreate();
    f.FInit(902, 902);
    f.tblParam.Edit();
    f.tblParam.FieldByName("VYPLNIL").SetAsString(QStringLiteral("Eva"));

    std::vector<double> aTvorba, aJednaTvorba, aExport, aJedenExport;
    qint64 nPrikazovTvorba = 0, nPrikazovExport = 0;
    for (int i = 0; i < 4; ++i) {
      SYS_Error->Reset();
      TBenchTrips trips(c);
      QElapsedTimer t;
      t.start();
      // What the functions menu's bulk change does after its question.
      auto q = CreateQuery();
      TREP_RegListRiadky::SposobyVyplatyZamestnancov(*q, 2026);
      TREP_RegListRiadky::ZmenoveRiadky(f.tblRLFO, *q, QDateTime::currentDateTime());
      const double nTvorba = Ms(t);
      nPrikazovTvorba = trips.WithoutSavepoints();
      const int nRiadkov = f.tblRLFO.RecordCount();
      t.restart();
      c.Exec(q->SQL.join(u'\n'), q->Params);
      const double nJedna = Ms(t);
      // The file takes at most 300 rows: the rest of the generated ones are dropped.
      while (f.tblRLFO.RecordCount() > nSubor) {
        f.tblRLFO.Last();
        f.tblRLFO.Delete();
      }
      QStringList aCisla;
      for (f.tblRLFO.First(); !f.tblRLFO.Eof(); f.tblRLFO.Next())
        aCisla << f.tblRLFO.FieldByName("PRACOVNIK").AsString();
      for (const QString& sSubor : QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files))
        QFile::remove(dir.filePath(QStringLiteral("XML/") + sSubor));
      trips.Reset();
      t.restart();
      f.btnExportClick();
      const double nExport = Ms(t);
      nPrikazovExport = trips.WithoutSavepoints();
      t.restart();
      c.Exec(QString::fromUtf8(sJedenExport), {{QStringLiteral("cisla"), aCisla.join(u',')}});
      const double nJeden = Ms(t);
      if (SYS_Error->Failed() || nRiadkov != nZamestnancov ||
          QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files).size() != 1) {
        std::fprintf(stderr, "bench_registration_list: the run failed (%d rows generated)\n", nRiadkov);
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      aTvorba.push_back(nTvorba);
      aJednaTvorba.push_back(nJedna);
      aExport.push_back(nExport);
      aJedenExport.push_back(nJeden);
    }
    const double nPomerTvorba = Median(aTvorba) / Median(aJednaTvorba), nPomerExport = Median(aExport) / Median(aJedenExport);
    std::printf("  bulk change rows (%d)   %8.1f ms (median of 3), %lld statements (goal 1); its query %8.1f ms (%.1f x): %s\n",
                nZamestnancov, Median(aTvorba), nPrikazovTvorba, Median(aJednaTvorba), nPomerTvorba,
                nPrikazovTvorba <= 1 && nPomerTvorba <= 3 ? "met" : "MISSED");
    std::printf("  export of %d rows       %8.1f ms (median of 3), %lld statements (goal 3); one SELECT %8.1f ms (%.1f x): %s\n",
                nSubor, Median(aExport), nPrikazovExport, Median(aJedenExport), nPomerExport,
                nPrikazovExport <= 3 && nPomerExport <= 3 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_registration_list: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
