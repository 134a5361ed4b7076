#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

class TSYS_Connection;
class TSYS_Params;

// Inserts one row into the client table ksz.<sTabulka> with the named values as its
// columns: a test's fixture writes the rows a module would, without the module.
void VlozRiadok(TSYS_Connection& c, const QString& sTabulka, const TSYS_Params& hodnoty);
// The same with the values as a list of column and value.
void VlozRiadok(TSYS_Connection& c, const QString& sTabulka, const QList<std::pair<QString, QVariant>>& aStlpce);
