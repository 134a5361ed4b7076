#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QString>

// The benchmark's report: a list of the 5 000 rows of bench_rows (BenchData.h)
// grouped by their state, 93 pages of A4 with a page header and footer, over a real
// query. The report tests export the same report.
constexpr int nBenchReportRows = 5000;
extern const char* const sBenchReportSelect;
extern const char* const sBenchReportTemplate;
