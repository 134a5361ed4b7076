// The monthly report of social insurance premiums of March 2026 for 1 000 employees
// with 1 200 contract-months (every fifth employee has an agreement beside his
// employment), each employee with his payslip: the export of the XML of 2026 (the
// totals, the attachment rows, the configuration and firm rows and the namespace
// read, the lines built and written), against one SELECT of the same rows and
// totals through the same connection, in the same run; time, statements and the
// file's size, the median of three.
//   bench_premium_report [employees] [second contracts]
#include "BenchApp.h"
#include "PremiumReportData.h"
#include "SPReportBench.h"
#include "reports/insurance/REP_MZDSocPoistForm.h"
#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "reports/insurance/REP_MZDSocPoistXml.h"
#include "system/core/runtime/SYS_Error.h"

#include <cstdio>

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nZamestnancov = argc > 1 ? std::atoi(argv[1]) : 1000, nDruhych = argc > 2 ? std::atoi(argv[2]) : 200;
  try {
    std::printf("Monthly premium report: %d employees, %d contract-months, March 2026\n", nZamestnancov,
                nZamestnancov + nDruhych);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sPremiumReportData).arg(nZamestnancov).arg(nDruhych));
    TREP_MZDSocPoistForm f;
    OtvorMarec(f);
    const TREP_MvppVerzia& v = *TREP_MvppVerzia::Pre(2026, 3);
    bool bSplnene = true;
    if (MerajExportSP(s, "bench_premium_report", v.Nazov(), [&] { f.ExportMVPP(v); },
                      *TREP_MZDSocPoistUdaje(2026, 3, true).OpenPriloha(), nZamestnancov + nDruhych,
                      QStringLiteral("XML/vzor_MVPP_202603_R.xml"), 5, bSplnene))
      return 1;
    std::printf("  goal: at most 5 statements and within 3x of the SELECT: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_premium_report: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
