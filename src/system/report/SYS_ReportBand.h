#pragma once
#include "system/report/SYS_ReportObject.h"

#include <QString>
#include <memory>
#include <vector>

enum class TReportBandKind {
  ReportTitle, PageHeader, GroupHeader, MasterData, DetailData, GroupFooter, PageFooter, Summary, Child
};

// A band of a report page: a strip of objects printed once, per page, per group or
// per record. Heights are in 1/96 inch; a band grows when a growing text needs it.
class TSYS_ReportBand {
public:
  TSYS_ReportBand(TReportBandKind nKind, QString sName) : nKind(nKind), sName(std::move(sName)) {}

  TReportBandKind Kind() const { return nKind; }
  const QString& Name() const { return sName; }

  double Height = 0;
  bool Visible = true;
  bool StartNewPage = false;        // group header: starts a page unless the page is still empty
  QString Condition;                // group header: a new group starts when its value changes
  QString DataSet;                  // master and detail data: the dataset of the records
  // Detail data: the records whose DetailField equals the master's MasterField; with
  // Param, the dataset's statement runs again for each master record with the
  // master's MasterField as that parameter.
  QString MasterField, DetailField, Param;
  // Detail data: the totals inside the band start again with each master record's
  // details (a running balance per card), instead of running on over all of them.
  bool RestartTotals = false;
  QString Child;                    // the child band printed right after this one

  const std::vector<std::unique_ptr<TSYS_ReportObject>>& Objects() const { return aObjects; }
  TSYS_ReportObject* FindObject(const QString& sName) const;

private:
  friend class TSYS_Report; // adds objects under names unique in the report
  TReportBandKind nKind;
  QString sName;
  std::vector<std::unique_ptr<TSYS_ReportObject>> aObjects;
};
