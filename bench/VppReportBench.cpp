// The report of irregular incomes of March 2026 (period of payment April 2026) for
// 1 000 employees with 3 000 apportionment lines (three months each): the export of
// the XML of 2026 and of the shapes before 2021 (2019, 2018 with the bank's name,
// 2016, 2013 with its name and code) over the same rows (the totals, the attachment
// rows, the configuration and firm rows, the namespace and the bank read, the lines
// built and written), against one SELECT of the same rows and totals through the
// same connection, in the same run; time, statements and the file's size, the
// median of three.
//   bench_vpp_report [employees] [lines per employee]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "PremiumReportData.h"
#include "reports/insurance/REP_MZDNpForm.h"
#include "reports/insurance/REP_MZDNpUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <tuple>

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000, nRiadkov = argc > 2 ? std::atoi(argv[2]) : 3;
  try {
    std::printf("Report of irregular incomes: %d employees, %d apportionment lines, March 2026\n", nZamestnancov,
                nZamestnancov * nRiadkov);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sPremiumReportData).arg(nZamestnancov).arg(0));
    s.owner.ExecScript(QString::fromUtf8(sVppReportData).arg(nRiadkov));
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->sDatabaza = QStringLiteral("vzor");
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    TREP_MZDNpForm f;
    f.FormCreate();
    f.FInit(930, 930);
    f.cmbDo->setCurrentIndex(2);
    f.cmbDoChange();
    // The schema takes no empty prepared-by name, and the bench's login has none.
    f.edtVyplnil->setText(QStringLiteral("Eva"));
    // The employer's bank, which the shapes before 2021 name.
    s.owner.ExecScript(QStringLiteral(
        "WITH b AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (901, 2026, '1100', "
        "'Tatra banka, a.s.', 0, 0) RETURNING cislo_subjektu) "
        "UPDATE ksz.mzd_konfig_modul SET banka = (SELECT cislo_subjektu FROM b), ucet = '2612345678' WHERE rok = 2026"));
    // The rows with the month's totals beside them, in one statement of their own.
    const auto pVzor = TREP_MZDNpUdaje(2026, 3).OpenPriloha();
    const QString sSelect = QStringLiteral("SELECT p.*, sum(p.fond_nem_pod) OVER () AS np, sum(p.fond_sta_pod) OVER () "
                                           "AS sp, count(*) OVER () AS pocet FROM (") +
                            pVzor->SQL.join(u'\n') + QStringLiteral(") p");
    const TSYS_Params params = pVzor->Params;
    const QString sSubor = dir.filePath(QStringLiteral("XML/vzor_VPP_202604_R.xml"));
    bool bSplnene = true;
    // Each version by a period of payment it is written for; all over the same rows.
    // The goal: the totals, the rows, the configuration, the firm and the namespace,
    // and one look-up per bank value the version writes (2013: the name and the code,
    // each with a failure of its own).
    for (const auto& [nRok, nMesiac, nCiel] : {std::tuple{2026, 4, 5}, std::tuple{2020, 12, 6}, std::tuple{2020, 3, 6},
                                              std::tuple{2018, 6, 6}, std::tuple{2013, 1, 7}}) {
      const TREP_MvppVerzia& v = *TREP_MvppVerzia::PreVpp(nRok, nMesiac);
      std::vector<double> aSelect, aExport, aPomer;
      qint64 nBajtov = 0, nPrikazov = 0;
      int nVybrane = 0;
      for (int i = 0; i < 4; ++i) {
        QElapsedTimer t;
        t.start();
        nVybrane = s.module.SQLConnect.Exec(sSelect, params).RowCount();
        const double nSelect = Ms(t);
        SYS_Error->Reset();
        const TBenchTrips trips(s.module.SQLConnect);
        t.restart();
        f.ExportVPP(v);
        const double nExport = Ms(t);
        nPrikazov = trips.WithoutSavepoints();
        if (SYS_Error->Failed() || !QFileInfo::exists(sSubor) || nVybrane != nZamestnancov * nRiadkov) {
          std::fprintf(stderr, "bench_vpp_report: the export of %s failed (%d rows selected)\n",
                       qPrintable(v.Nazov()), nVybrane);
          return 1;
        }
        if (i == 0) // the first run reads the pages into the cache
          continue;
        nBajtov = QFileInfo(sSubor).size();
        aSelect.push_back(nSelect);
        aExport.push_back(nExport);
        aPomer.push_back(nExport / nSelect);
      }
      const bool bCiel = nPrikazov <= nCiel && Median(aPomer) <= 3;
      bSplnene = bSplnene && bCiel;
      std::printf("  %-8s one SELECT %8.1f ms, %d rows; export %8.1f ms (median of 3), %lld bytes, %lld statements "
                  "(goal %d), ratio %.2f: %s\n",
                  qPrintable(v.Nazov()), Median(aSelect), nVybrane, Median(aExport), nBajtov, nPrikazov, nCiel,
                  Median(aPomer), bCiel ? "met" : "MISSED");
    }
    SYS_Global->sExePath = sOldExePath;
    std::printf("  goal: statements as stated and within 3x of the SELECT: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vpp_report: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
