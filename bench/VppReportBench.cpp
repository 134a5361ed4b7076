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
#include "PremiumReportData.h"
#include "SPReportBench.h"
#include "reports/insurance/REP_MZDNpForm.h"
#include "reports/insurance/REP_MZDNpUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"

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
    TREP_MZDNpForm f;
    OtvorMarec(f);
    // The employer's bank, which the shapes before 2021 name.
    s.owner.ExecScript(QStringLiteral(
        "WITH b AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES (901, 2026, '1100', "
        "'Tatra banka, a.s.', 0, 0) RETURNING cislo_subjektu) "
        "UPDATE ksz.mzd_konfig_modul SET banka = (SELECT cislo_subjektu FROM b), ucet = '2612345678' WHERE rok = 2026"));
    const auto pVzor = TREP_MZDNpUdaje(2026, 3).OpenPriloha();
    bool bSplnene = true;
    // Each version by a period of payment it is written for; all over the same rows.
    // The goal: the totals, the rows, the configuration, the firm and the namespace,
    // and one look-up per bank value the version writes (2013: the name and the code,
    // each with a failure of its own).
    for (const auto& [nRok, nMesiac, nCiel] : {std::tuple{2026, 4, 5}, std::tuple{2020, 12, 6}, std::tuple{2020, 3, 6},
                                              std::tuple{2018, 6, 6}, std::tuple{2013, 1, 7}}) {
      const TREP_MvppVerzia& v = *TREP_MvppVerzia::PreVpp(nRok, nMesiac);
      if (MerajExportSP(s, "bench_vpp_report", v.Nazov(), [&] { f.ExportVPP(v); }, *pVzor, nZamestnancov * nRiadkov,
                        QStringLiteral("XML/vzor_VPP_202604_R.xml"), nCiel, bSplnene))
        return 1;
    }
    std::printf("  goal: statements as stated and within 3x of the SELECT: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vpp_report: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
