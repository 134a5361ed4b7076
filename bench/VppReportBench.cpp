// The report of irregular incomes of March 2026 (period of payment April 2026) for
// 1 000 employees with 3 000 apportionment lines (three months each): the export of
// the XML of 2026 (the totals, the attachment rows, the configuration and firm rows
// and the namespace read, the lines built and written), against one SELECT of the
// same rows and totals through the same connection, in the same run; time,
// statements and the file's size, the median of three.
//   bench_vpp_report [employees] [lines per employee]
#include "BenchApp.h"
#include "PremiumReportData.h"
#include "SPReportBench.h"
#include "reports/insurance/REP_MZDNpForm.h"
#include "reports/insurance/REP_MZDNpUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"

#include <cstdio>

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
    const TREP_MvppVerzia& v = *TREP_MvppVerzia::PreVpp(2026, 4);
    return MerajExportSP(s, "bench_vpp_report", [&] { f.ExportVPP(v); }, *TREP_MZDNpUdaje(2026, 3).OpenPriloha(),
                         nZamestnancov * nRiadkov, QStringLiteral("XML/vzor_VPP_202604_R.xml"));
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vpp_report: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
