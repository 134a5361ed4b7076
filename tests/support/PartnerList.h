#pragma once
#include "support/ReportTools.h"
#include "support/TestDatabase.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"

#include <QDate>
#include <map>
#include <vector>

// The template of a list of partners by town: page header with column titles, a
// group per town with its count and sum, the records, a summary, and a page footer
// with page numbers.
extern const char* const sListTemplate;

struct TPartner {
  int nId;
  QString sNazov, sMesto;
  QDate dDatum;
  Currency nSuma;
};

// Partners in a PostgreSQL table and the dataset "Master Data" over them, sorted by
// town and number as the report groups them.
struct TPartnerList {
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("report")};
  TSYS_DataSet ds{&c, QStringLiteral("Master Data")};
  TReportFolder folder;
  TSYS_Report report;
  std::vector<TPartner> aPartners;

  explicit TPartnerList(int nCount);
  // Per town: the count of partners and the sum of their amounts.
  std::map<QString, std::pair<int, Currency>> Towns() const;
};
