/*
 * Builds an INSERT from named values; the list overload fills a TSYS_Params and hands it to the
 * other.
 */
#include "support/VlozRiadok.h"

#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Params.h"

#include <QStringList>

void VlozRiadok(TSYS_Connection& c, const QString& sTabulka, const TSYS_Params& hodnoty) {
  QStringList aStlpce, aHodnoty;
  for (const auto& [sMeno, v] : hodnoty.Items()) {
    aStlpce << sMeno;
    aHodnoty << QLatin1Char(':') + sMeno;
  }
  // Table and column names become part of the SQL text, while values are bound: refer and nazov
  // give "(refer, nazov) VALUES (:refer, :nazov)".
  c.Exec(QStringLiteral("INSERT INTO ksz.%1 (%2) VALUES (%3)")
             .arg(sTabulka, aStlpce.join(QStringLiteral(", ")), aHodnoty.join(QStringLiteral(", "))),
         hodnoty);
}

void VlozRiadok(TSYS_Connection& c, const QString& sTabulka, const QList<std::pair<QString, QVariant>>& aStlpce) {
  TSYS_Params p;
  for (const auto& [sStlpec, v] : aStlpce)
    p.Set(sStlpec, v);
  VlozRiadok(c, sTabulka, p);
}
