#include "system/data/datasets/SYS_Query.h"

#include "system/data/connection/SYS_ConnectionForm.h"

std::unique_ptr<TSYS_DataSet> CreateQuery() {
  auto q = std::make_unique<TSYS_DataSet>(&SYS_ConnectionForm->SQLConnect);
  q->bCachedUpdates = true;
  return q;
}

qint64 GetTS(const TSYS_DataSet& ds) { return ds.FieldByName(QStringLiteral("TS")).AsLargeInt(); }

std::unique_ptr<TSYS_DataSet> OtvorRokTabulky(const char* sTabulka, int nRok) {
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.%1 WHERE rok = :rok").arg(QLatin1String(sTabulka))};
  q->SetParam(QStringLiteral("rok"), nRok);
  q->Open();
  return q;
}
