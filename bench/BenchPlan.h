#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class TSYS_DataSet;

// The plan of a dataset's statement with its parameters (EXPLAIN (ANALYZE, BUFFERS)),
// run by c, each line indented.
QString Plan(TSYS_Connection& c, const TSYS_DataSet& q);

// The milliseconds the sheets of the installed template reports/frx_<sSablona>.xml
// take to prepare over the datasets with the variables; nPages their number.
double Render(const QString& sSablona, const QList<std::pair<QString, TSYS_DataSet*>>& aData,
              const QList<std::pair<QString, QVariant>>& aPremenne, int& nPages);
