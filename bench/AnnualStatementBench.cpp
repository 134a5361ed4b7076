// The annual tax statement HLASENIEv23 over 100 employees (working year 2023) and
// over 1 000 (default; working year 2024) in the same database, twelve computed
// months each, every fifth with a settlement carried out and every fourth with a
// child of a tax bonus: the export as the dialog runs it (the review form
// confirmed as it opens, the file only), its time, its statements per employee and
// the file's size, against one set-based query of the same rows of parts IV and V
// through the same connection, in the same run. The median of three, with the
// ratio.
//   bench_hlasenie_rocne [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchHlasenie.h"
#include "BenchTrips.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// The rows of parts IV and V of year %1 in one statement: the year's sums of each
// employee without a carried-out settlement, then the settlements carried out.
const char* const sMnozinovo = R"(
WITH r AS (SELECT r.* FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu
            WHERE s.rok = %1 + 1 AND r.datum_vykonania IS NOT NULL)
SELECT 4 AS cast, v.pracovnik, z.priezvisko, sum(v.brutto_d) AS brutto, sum(v.dan) AS dan, sum(v.fondy_d) AS fondy,
       bit_or(1 << (v.mesiac - 1)) AS mesiace
  FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu
  LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = v.pracovnik
 WHERE s.rok = %1 AND NOT EXISTS (SELECT 1 FROM r WHERE r.pracovnik = v.pracovnik)
 GROUP BY v.pracovnik, z.priezvisko HAVING sum(v.brutto_d) > 0 OR sum(v.dan) > 0
UNION ALL
SELECT 5, r.pracovnik, z.priezvisko, r.brutto, r.suhrn, r.prepl, 0 FROM r
  LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = r.pracovnik
ORDER BY 1, 3
)";

struct TVysledok {
  double nMnozinovo = 0, nExport = 0, nPomer = 0;
  qint64 nPrikazov = 0, nVelkost = 0;
};

TVysledok Zmeraj(TBenchSession& s, TREP_MZDHlasenieDanForm& f, const QString& sXml, int nRok, int nZamestnancov) {
  SYS_Global->sRok = QString::number(nRok);
  std::vector<double> aMnozinovo, aExport, aPomer;
  TVysledok v;
  for (int i = 0; i < 4; ++i) {
    for (const QString& sSubor : QDir(sXml).entryList(QDir::Files))
      QFile::remove(sXml + u'/' + sSubor);
    QElapsedTimer t;
    t.start();
    const int nRiadkov = s.module.SQLConnect.Exec(QString::fromUtf8(sMnozinovo).arg(nRok)).RowCount();
    const double nMnozinovo = Ms(t);
    SYS_Error->Reset();
    PotvrdFormular();
    const TBenchTrips trips(s.module.SQLConnect);
    t.restart();
    f.btnExport->click();
    const double nExport = Ms(t);
    v.nPrikazov = trips.WithoutSavepoints();
    const QStringList aSubory = QDir(sXml).entryList(QDir::Files);
    if (aSubory.size() != 1 || nRiadkov != nZamestnancov || SYS_Error->Failed())
      throw EKolmar(QStringLiteral("the export of %1 failed").arg(nRok));
    v.nVelkost = QFileInfo(sXml + u'/' + aSubory[0]).size();
    if (i == 0) // the first run reads the pages into the cache
      continue;
    aMnozinovo.push_back(nMnozinovo);
    aExport.push_back(nExport);
    aPomer.push_back(nExport / nMnozinovo);
  }
  v.nMnozinovo = Median(aMnozinovo);
  v.nExport = Median(aExport);
  v.nPomer = Median(aPomer);
  std::printf("  %5d employees: set-based query %8.1f ms, export %8.1f ms (median of 3), ratio %.2f\n",
              nZamestnancov, v.nMnozinovo, v.nExport, v.nPomer);
  std::printf("  %5d employees: %lld statements, %.3f per employee, file %lld bytes\n", nZamestnancov, v.nPrikazov,
              double(v.nPrikazov) / nZamestnancov, v.nVelkost);
  return v;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Annual tax statement HLASENIEv23: 100 employees (2023) and %d (2024), twelve months each\n",
                nZamestnancov);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(100).arg(2023).arg(2024));
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov).arg(2024).arg(2025));
    SYS_Global->sRok = QStringLiteral("2024");
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    const QString sXml = dir.filePath(QStringLiteral("XML"));
    QDir().mkpath(sXml);
    TREP_MZDHlasenieDanForm f;
    f.FormCreate();
    if (!f.FInit(0, 0)) {
      std::fprintf(stderr, "bench_hlasenie_rocne: the dialog did not open\n");
      return 1;
    }
    f.cmbEDane->setCurrentIndex(2);
    const TVysledok v100 = Zmeraj(s, f, sXml, 2023, 100);
    const TVysledok v = Zmeraj(s, f, sXml, 2024, nZamestnancov);
    SYS_Global->sExePath = sOldExePath;
    std::printf("  goal the same statements at 100 and %d employees: %s\n", nZamestnancov,
                v.nPrikazov == v100.nPrikazov ? "met" : "MISSED");
    std::printf("  goal within 5x of the set-based query: %s\n", v.nPomer <= 5 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_hlasenie_rocne: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
