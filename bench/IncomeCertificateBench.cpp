// The employees' yearly certificate of income and tax advances over 100 and 1 000
// employees (default) of twelve computed months, every fourth with a child of a tax
// bonus: the collection of the rows as the dialog runs it (all employees, no review),
// its time and statements, against one set-based query of the same yearly sums
// through the same connection, in the same run. The median of three after a first
// run, with the ratio; goals: at most 8 statements whatever the number of employees,
// within 3x of the query.
//   bench_potvrdenie [employees]
#include "BenchApp.h"
#include "BenchHlasenie.h"
#include "reports/certificates/REP_MZDPotPredForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

// The yearly sums of each employee of year %1 and the months with income, in one statement.
const char* const sMnozinovo = R"(
SELECT v.pracovnik, z.priezvisko, sum(v.brutto_d) AS brutto, sum(v.dan) AS dan, sum(v.fondy_d) AS fondy,
       sum(v.fond_zdr + v.fond_nem + v.fond_sta + v.fond_inv + v.fond_nez) AS fondy_z, bit_or(1 << (v.mesiac - 1)) AS mesiace
  FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu
  LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = v.pracovnik
 WHERE s.rok = %1 GROUP BY v.pracovnik, z.priezvisko ORDER BY 2
)";

struct TVysledok {
  double nMnozinovo = 0, nZber = 0, nPomer = 0;
  qint64 nPrikazov = 0;
};

TVysledok Zmeraj(TBenchSession& s, TREP_MZDPotPredForm& f, int nRok, int nZamestnancov) {
  SYS_Global->sRok = QString::number(nRok);
  std::vector<double> aMnozinovo, aZber, aPomer;
  TVysledok v;
  for (int i = 0; i < 4; ++i) {
    QElapsedTimer t;
    t.start();
    const int nRiadkov = s.module.SQLConnect.Exec(QString::fromUtf8(sMnozinovo).arg(nRok)).RowCount();
    const double nMnozinovo = Ms(t);
    SYS_Error->Reset();
    const TBenchTrips trips(s.module.SQLConnect);
    t.restart();
    f.Zber();
    const double nZber = Ms(t);
    v.nPrikazov = trips.WithoutSavepoints();
    if (nRiadkov != nZamestnancov || f.tblPot.RecordCount() != nZamestnancov || SYS_Error->Failed())
      throw EKolmar(QStringLiteral("the collection failed (%1 rows, %2 certificates)").arg(nRiadkov).arg(f.tblPot.RecordCount()));
    if (i == 0) // the first run reads the pages into the cache
      continue;
    aMnozinovo.push_back(nMnozinovo);
    aZber.push_back(nZber);
    aPomer.push_back(nZber / nMnozinovo);
  }
  v.nMnozinovo = Median(aMnozinovo);
  v.nZber = Median(aZber);
  v.nPomer = Median(aPomer);
  std::printf("  %5d employees: set-based query %8.1f ms, certificates %8.1f ms (median of 3), ratio %.2f, "
              "%lld statements\n",
              nZamestnancov, v.nMnozinovo, v.nZber, v.nPomer, v.nPrikazov);
  return v;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000;
  try {
    std::printf("Income and tax-advance certificates: 100 employees (2024) and %d (2025), twelve months each\n",
                nZamestnancov);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(100).arg(2024).arg(2025));
    s.owner.ExecScript(QString::fromUtf8(sDataHlasenia).arg(nZamestnancov).arg(2025).arg(2026));
    // The certificate's sums leave out rows of an irregular income apportioned to its months.
    s.owner.ExecScript(QStringLiteral("UPDATE ksz.mzd_vypocet SET brutto_zs = 0; ANALYZE ksz.mzd_vypocet;"));
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    SYS_Global->sRok = QStringLiteral("2025");
    TREP_MZDPotPredForm f;
    f.FormCreate();
    if (!f.FInit(902, 902)) {
      std::fprintf(stderr, "bench_potvrdenie: the dialog did not open\n");
      return 1;
    }
    const TVysledok v100 = Zmeraj(s, f, 2024, 100);
    const TVysledok v = Zmeraj(s, f, 2025, nZamestnancov);
    std::printf("  goal at most 8 statements at 100 and %d employees: %s\n", nZamestnancov,
                v.nPrikazov <= 8 && v100.nPrikazov <= 8 ? "met" : "MISSED");
    std::printf("  goal within 3x of the set-based query: %s\n", v.nPomer <= 3 ? "met" : "MISSED");
    SYS_Global->sExePath = sOldExePath;
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_potvrdenie: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
