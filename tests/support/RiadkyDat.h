#pragma once
#include "system/data/datasets/SYS_DataSet.h"

#include <QStringList>

// The rows of q as "value|value..." of the columns aStlpce as the fields give them
// as text, one row an item.
inline QStringList RiadkyDat(TSYS_DataSet& q, const QStringList& aStlpce) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const QString& s : aStlpce)
      r << q.FieldByName(s).AsString().trimmed();
    a << r.join(u'|');
  }
  return a;
}
