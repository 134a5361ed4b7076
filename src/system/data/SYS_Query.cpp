/*
 * Makes datasets on the shared working connection, so their statements join whatever transaction
 * is open there.
 */
#include "system/data/SYS_Query.h"

#include "system/data/SYS_ConnectionForm.h"

std::unique_ptr<TSYS_DataSet> CreateQuery() {
  auto q = std::make_unique<TSYS_DataSet>(&SYS_ConnectionForm->SQLConnect);
  q->bCachedUpdates = true;
  return q;
}

qint64 GetTS(const TSYS_DataSet& ds) { return ds.FieldByName(QStringLiteral("TS")).AsLargeInt(); }
