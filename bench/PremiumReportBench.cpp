// The monthly report of social insurance premiums of March 2026 for 1 000 employees
// with 1 200 contract-months (every fifth employee has an agreement beside his
// employment), each employee with his payslip: the export of the XML of 2026 (the
// totals, the attachment rows, the configuration and firm rows and the namespace
// read, the lines built and written), against one SELECT of the same rows and
// totals through the same connection, in the same run; time, statements and the
// file's size, the median of three.
//   bench_premium_report [employees] [second contracts]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/insurance/REP_MZDSocPoistForm.h"
#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_DataSet.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Employees Z00001 ..., each with a contracts record, contract 1 of kind "001" and,
// for the first %2, contract 2 of kind "004"; a contract-month of March 2026 of each
// contract and a payslip of each employee.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '13')
  ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;
INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (2026) ON CONFLICT DO NOTHING;
UPDATE ksz.mzd_konfig_modul SET icz = '12345678', iban = 'SK3111000000002612345678', denvyp = '15',
  fo_priezvisko = 'Mzdárová', fo_meno = 'Eva', fo_tel = '02/12345678', fo_mail = 'mzdy@vzor.sk' WHERE rok = 2026;
INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2026, 'Alfa & Beta s.r.o.', '36123456') ON CONFLICT (rok) DO NOTHING;
CREATE TEMP TABLE e AS SELECT g AS i FROM generate_series(1, %1) g;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, 2026, 'Z' || lpad(i::text, 5, '0'), 'Zamestnanec ' || lpad(i::text, 5, '0'), 0, 0 FROM e
  RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, rodne_cislo) SELECT cislo_subjektu, '80' || lpad(substr(refer, 2), 8, '0') FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 924, 2026, refer, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna)
  SELECT s.cislo_subjektu, z.cislo_subjektu, 0, 0 FROM s JOIN ksz.subjekty z ON z.zlozka = 902 AND z.refer = s.refer;
CREATE TEMP TABLE c AS
  SELECT h.cislo_subjektu AS hlavicka, h.pracovnik, k AS zmluva,
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = CASE WHEN k = 1 THEN '001' ELSE '004' END) AS druh
    FROM ksz.mzd_zmluvy_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.pracovnik
    CROSS JOIN generate_series(1, 2) k
   WHERE s.refer ~ '^Z[0-9]+$' AND (k = 1 OR CASE WHEN s.refer ~ '^Z[0-9]+$' THEN substr(s.refer, 2)::int <= %2 END);
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, druh_ppv)
  SELECT hlavicka, zmluva, zmluva, 'N', DATE '2025-01-01', druh FROM c;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 930, 2026, pracovnik || '/' || zmluva, 0, 0 FROM c RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, druh_ppv, rozsahsp, zakfond_nem, zakfond_sta,
  zakfond_inv, zakfond_nez, zakfond_ura, zakfond_gar, zakfond_rez, fond_nem, fond_nem_pod, fond_sta, fond_sta_pod,
  fond_inv, fond_inv_pod, fond_nez, fond_nez_pod, fond_ura_pod, fond_gar_pod, fond_rez_pod, d_kal, d_kal_bez_pr, h_odp,
  icpv, typ_zam, trener)
  SELECT s.cislo_subjektu, 3, c.pracovnik, c.zmluva, c.druh, '1111111', 1500, 1500, 1500, 1500, 1500, 1500, 1500,
         21.60, 21.60, 61.50, 210.00, 45.00, 45.00, 15.00, 7.50, 12.00, 3.75, 71.25, 31, 31, 168,
         lpad(c.pracovnik::text, 9, '0'), '1', 'N'
    FROM s JOIN c ON s.refer = c.pracovnik || '/' || c.zmluva;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 931, 2026, cislo_subjektu::text, 0, 0 FROM ksz.subjekty WHERE zlozka = 902 AND refer LIKE 'Z%' RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, h_nah, d_str_nk)
  SELECT cislo_subjektu, 3, refer::int, 1, 8, 0 FROM s;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_zmluvy_polozka;
ANALYZE ksz.mzd_zmluvy_hlavicka; ANALYZE ksz.mzd_zakladne_udaje;
)";

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000, nDruhych = argc > 2 ? std::atoi(argv[2]) : 200;
  try {
    std::printf("Monthly premium report: %d employees, %d contract-months, March 2026\n", nZamestnancov,
                nZamestnancov + nDruhych);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nZamestnancov).arg(nDruhych));
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->sDatabaza = QStringLiteral("vzor");
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    TREP_MZDSocPoistForm f;
    f.FormCreate();
    f.FInit(930, 930);
    f.cmbDo->setCurrentIndex(2);
    f.cmbDoChange();
    const TREP_MvppVerzia& v = *TREP_MvppVerzia::Pre(2026, 3);
    // The rows with the month's totals beside them, in one statement of their own.
    const auto pVzor = TREP_MZDSocPoistUdaje(2026, 3, true).OpenPriloha();
    const QString sSelect = QStringLiteral("SELECT p.*, sum(p.fond_nem_pod) OVER () AS np, sum(p.fond_sta_pod) OVER () "
                                           "AS sp, count(*) OVER () AS pocet FROM (") +
                            pVzor->SQL.join(u'\n') + QStringLiteral(") p");
    const TSYS_Params params = pVzor->Params;
    std::vector<double> aSelect, aExport, aPomer;
    qint64 nBajtov = 0, nPrikazov = 0;
    int nVybrane = 0;
    const QString sSubor = dir.filePath(QStringLiteral("XML/vzor_MVPP_202603_R.xml"));
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      nVybrane = s.module.SQLConnect.Exec(sSelect, params).RowCount();
      const double nSelect = Ms(t);
      SYS_Error->Reset();
      const TBenchTrips trips(s.module.SQLConnect);
      t.restart();
      f.ExportMVPP(v);
      const double nExport = Ms(t);
      nPrikazov = trips.WithoutSavepoints();
      if (SYS_Error->Failed() || !QFileInfo::exists(sSubor) || nVybrane != nZamestnancov + nDruhych) {
        std::fprintf(stderr, "bench_premium_report: the export failed (%d rows selected)\n", nVybrane);
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      nBajtov = QFileInfo(sSubor).size();
      aSelect.push_back(nSelect);
      aExport.push_back(nExport);
      aPomer.push_back(nExport / nSelect);
    }
    SYS_Global->sExePath = sOldExePath;
    std::printf("  one SELECT of the rows and totals      %8.1f ms (median of 3), %d rows\n", Median(aSelect), nVybrane);
    std::printf("  export to XML of 2026                  %8.1f ms (median of 3), %lld bytes, %lld statements   "
                "ratio %.2f\n",
                Median(aExport), nBajtov, nPrikazov, Median(aPomer));
    std::printf("  goal at most 5 statements and within 3x of the SELECT: %s\n",
                nPrikazov <= 5 && Median(aPomer) <= 3 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_premium_report: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
