/*
 * Runs the print shared by the asset reports, building the rows inside the report callback.
 */
#include "assets/reports/REP_MAJZostava.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"

bool TREP_MAJZostava::TlacZostavyMajetku(const QString& sSablona,
                                         const std::function<std::unique_ptr<TSYS_DataSet>()>& fData,
                                         const QString& sObdobie, const std::function<void(TSYS_Report&)>& fPremenne) {
  // Declared outside the callback because the report gets only a bare pointer and needs the rows
  // until ZobrazZostavuDat returns.
  std::unique_ptr<TSYS_DataSet> pData;
  return ZobrazZostavuDat(sSablona, [&](TSYS_Report& report) {
    pData = fData();
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetVariable(QStringLiteral("OBDOBIE"), sObdobie);
    if (fPremenne)
      fPremenne(report);
  });
}
