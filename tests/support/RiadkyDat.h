#pragma once
#include "system/data/SYS_DataSet.h"

#include <QStringList>

// The rows of a dataset as the values of the columns named, as the grid shows them,
// joined by "|", one row an entry.
inline QStringList RiadkyDat(TSYS_DataSet& q, const QStringList& aStlpce) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const QString& s : aStlpce)
      r << q.FieldByName(s).DisplayText().trimmed();
    a << r.join(u'|');
  }
  return a;
}
