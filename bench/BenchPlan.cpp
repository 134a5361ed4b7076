/*
 * Asks the server for the plan of a dataset's statement and times the preparation of a report's
 * pages; the two functions share no state.
 */
#include "BenchPlan.h"

#include "BenchFigures.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"

// A line is cut at 300 characters: a filter over a list of record numbers would fill pages.
QString Plan(TSYS_Connection& c, const TSYS_DataSet& q) {
  // ANALYZE makes the server execute the statement, so one that writes would change its rows here
  // too.
  const TSYS_Result r = c.Exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + q.SQL.join(u'\n'), q.Params);
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << QStringLiteral("    ") + r.Value(i, 0).toString().left(300);
  return a.join(u'\n');
}

double Render(const QString& sSablona, const QList<std::pair<QString, TSYS_DataSet*>>& aData,
              const QList<std::pair<QString, QVariant>>& aPremenne, int& nPages) {
  TSYS_Report report;
  report.LoadFromFile(QStringLiteral(KOLMARX_SOURCE_DIR "/reports/frx_") + sSablona + QStringLiteral(".xml"));
  for (const auto& [s, p] : aData)
    report.SetDataSet(s, p);
  for (const auto& [s, v] : aPremenne)
    report.SetVariable(s, v);
  // The clock starts once the template is loaded and bound, so neither step counts.
  QElapsedTimer t;
  t.start();
  const TSYS_PreparedReport prepared = report.Prepare();
  nPages = prepared.PageCount();
  return Ms(t);
}
