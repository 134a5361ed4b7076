/*
 * Keeps statement parameters as a list of name and value pairs, searched in order without regard
 * to case. Setting "rok" and then "ROK" leaves one entry, with the first spelling and the second
 * value.
 */
#include "system/data/SYS_Params.h"

TSYS_Params::TSYS_Params(std::initializer_list<std::pair<QString, QVariant>> values) {
  for (const auto& [name, value] : values)
    Set(name, value);
}

qsizetype TSYS_Params::Find(const QString& sName) const {
  for (qsizetype i = 0; i < aItems.size(); ++i)
    if (aItems[i].first.compare(sName, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

void TSYS_Params::Set(const QString& sName, const QVariant& value) {
  const qsizetype i = Find(sName);
  if (i >= 0)
    aItems[i].second = value;
  else
    aItems.append({sName, value});
}

bool TSYS_Params::Has(const QString& sName) const { return Find(sName) >= 0; }

// A missing name and a stored invalid value look alike here; Has tells them apart.
QVariant TSYS_Params::Value(const QString& sName) const {
  const qsizetype i = Find(sName);
  return i >= 0 ? aItems[i].second : QVariant();
}
