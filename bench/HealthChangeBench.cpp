// The change-of-payer report of May 2026 to insurer 25 with 200 changes: 100
// employees, each with a contract from 4 to 27 May. The rows built, numbered and
// written as the batch 601 (the review in the row editor is the user's time and is
// left out); time and statements per change, the median of three.
//   bench_health_change [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/health/REP_DavkaZP.h"
#include "reports/health/REP_MZDHlasenieZmenaForm.h"
#include "reports/health/REP_MZDZmenaDavka.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Employees Z00001 ... of insurer 25 branch 00, each with a contract line of kind
// "001" from 4 to 27 May 2026.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '5')
  ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;
INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (2026) ON CONFLICT DO NOTHING;
UPDATE ksz.mzd_konfig_modul SET ucet = '7-123', iban = 'SK3111000000000000000123' WHERE rok = 2026;
INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2026, 'Alfa s.r.o.', '36123456') ON CONFLICT (rok) DO NOTHING;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  VALUES (918, 2026, '25', 'Poisťovňa 25', 0, 0) RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_zp (cislo_subjektu, pobocka, platitel, ico) SELECT cislo_subjektu, '00', '2512345678', '35937874' FROM s;
CREATE TEMP TABLE e AS SELECT g AS i FROM generate_series(1, %1) g;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, 2026, 'Z' || lpad(i::text, 5, '0'), 'Zamestnanec ' || lpad(i::text, 5, '0'), 0, 0 FROM e
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, rodne_cislo)
  SELECT cislo_subjektu, 'Zamestnanec', refer, '80' || lpad(substr(refer, 2), 8, '0') FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 922, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik, zdr_poist)
  SELECT cislo_subjektu, refer::int, (SELECT cislo_subjektu FROM ksz.mzd_zp) FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 924, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) SELECT cislo_subjektu, refer::int, 0, 0 FROM s;
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, ukon_ppv, druh_ppv)
  SELECT cislo_subjektu, 1, 1, 'A', DATE '2026-05-04', DATE '2026-05-27',
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001') FROM ksz.mzd_zmluvy_hlavicka;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_zakladne_udaje; ANALYZE ksz.mzd_mzdove_udaje_hlavicka;
ANALYZE ksz.mzd_zmluvy_hlavicka; ANALYZE ksz.mzd_zmluvy_polozka;
)";

} // namespace

// The bench sets no goal: it returns 0 when all rounds pass their checks and 1 when one fails or
// EKolmar is thrown.
int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 100;
  try {
    std::printf("Health insurers' change of payer: %d employees of insurer 25, %d changes, May 2026\n", nZamestnancov,
                2 * nZamestnancov);
    TBenchSession s;
    // QString::arg replaces the %1 of generate_series; the percent signs of the LIKE patterns are
    // not followed by a digit and stay as they are.
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nZamestnancov));
    SYS_Global->sRok = QStringLiteral("2026");
    // The database name becomes a directory of the output path, so it has to agree with the "vzor"
    // in sSubor.
    SYS_Global->sDatabaza = QStringLiteral("vzor");
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    // The export writes below sExePath, so pointing it at the temporary directory keeps the files
    // out of the program's own tree. QTemporaryDir gives its path without a closing slash, which
    // is added here.
    SYS_Global->sExePath = dir.path() + u'/';
    TREP_MZDHlasenieZmenaForm f;
    f.FormCreate();
    f.FInit(902, 902);
    // Each contract both begins and ends in May, which makes two changes per employee: 100
    // employees give 200 rows.
    const int nZmien = 2 * nZamestnancov;
    std::vector<double> aRiadky, aDavka;
    qint64 nPrikazovRiadky = 0, nPrikazovDavka = 0, nBajtov = 0;
    // The name is made of the firm's ico 36123456, the date 15 September 2026 as 260915 and the
    // batch number. The ico comes from sData and the date from v.dDatum, so a change of either has
    // to be repeated here.
    const QString sSubor = dir.filePath(QStringLiteral("ZP/vzor/25/36123456260915.601"));
    for (int i = 0; i < 4; ++i) {
      // The error state is cleared once per round, so the check at the end covers both
      // measurements.
      SYS_Error->Reset();
      TBenchTrips trips(s.module.SQLConnect);
      QElapsedTimer t;
      t.start();
      // FillZmena builds the rows in f.tblZmena and GroupZmena then works on them and returns the
      // number of pages, so the order of the two matters.
      f.FillZmena(QStringLiteral("25"));
      const int nStran = f.GroupZmena(QStringLiteral("25"));
      const double nRiadky = Ms(t);
      nPrikazovRiadky = trips.WithoutSavepoints();
      trips.Reset();
      t.restart();
      // The export's own work around the rows: the insurer, the year's rows, the file.
      TREP_MZDZmenaDavka::TVykaz v;
      // The insurer is taken from the dialog's current choice, while the rows and the target use
      // the literal 25; the two agree because sData sets up that one insurer.
      v.zp = TREP_DavkaZP::Poistovna(f.cmbZostava->currentText());
      v.sDruh = QStringLiteral("N");
      v.nRok = 2026;
      v.nMesiac = f.Mesiac();
      // A fixed date, not today's, keeps the file name the same on any day the bench runs.
      v.dDatum = QDate(2026, 9, 15);
      v.sSpracoval = SYS_Global->GetSpracovalMeno();
      // The two yearly rows are opened inside the timed part, so their statements count towards
      // the batch.
      const auto qMzdy = OtvorRokTabulky("mzd_konfig_modul", 2026);
      const auto qFirma = OtvorRokTabulky("firma", 2026);
      // The rows are built again, so the batch time includes them and is not to be added to the
      // time of the rows above. They have to be in tblZmena before Davka is given the table.
      f.FillZmena(QStringLiteral("25"));
      f.GroupZmena(QStringLiteral("25"));
      TREP_MZDZmenaDavka::Davka(v, *qMzdy, *qFirma, f.tblZmena)
          .Zapis(QStringLiteral("25"), TREP_MZDZmenaDavka::Subor(qFirma->FieldByName("ico").AsString(), v.dDatum));
      const double nDavka = Ms(t);
      nPrikazovDavka = trips.WithoutSavepoints();
      // The record count is that of the second fill: 200 rather than 400 shows that FillZmena
      // replaces the earlier rows. The page count is that of the first pass, six changes to a
      // page: (200 + 5) / 6 is 34, the last page holding two.
      if (SYS_Error->Failed() || !QFileInfo::exists(sSubor) || f.tblZmena.RecordCount() != nZmien ||
          nStran != (nZmien + 5) / 6) {
        std::fprintf(stderr, "bench_health_change: the run failed (%d rows, %d pages)\n", f.tblZmena.RecordCount(),
                     nStran);
        return 1;
      }
      // The round is left out after its checks, so a failure in it still ends the bench; the other
      // three give the medians.
      if (i == 0) // the first run reads the pages into the cache
        continue;
      nBajtov = QFileInfo(sSubor).size();
      aRiadky.push_back(nRiadky);
      aDavka.push_back(nDavka);
    }
    // The old path is put back while dir still exists, before its destructor removes the
    // directory.
    SYS_Global->sExePath = sOldExePath;
    std::printf("  rows (FillZmena, GroupZmena)   %8.1f ms (median of 3), %lld statements (%.3f per change)\n",
                Median(aRiadky), nPrikazovRiadky, double(nPrikazovRiadky) / nZmien);
    // Statements are those of the last round, divided by changes and not by employees, so the same
    // count gives half the figure it would per employee.
    std::printf("  batch 601 (rows and file)      %8.1f ms (median of 3), %lld statements (%.3f per change), "
                "%lld bytes\n",
                Median(aDavka), nPrikazovDavka, double(nPrikazovDavka) / nZmien, nBajtov);
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_health_change: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
