/*
 * Keeps a statement's named values in a plain list, in the order the names were first set, and
 * turns single values into display text. Lookups by name go through Find, a linear scan, and Set
 * overwrites an entry it finds, so one name never takes two entries, whatever its letter case.
 */
#include "system/data/connection/SYS_Params.h"

#include "system/core/text/SYS_Format.h"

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

QVariant TSYS_Params::Value(const QString& sName) const {
  const qsizetype i = Find(sName);
  return i >= 0 ? aItems[i].second : QVariant();
}

QString ValueText(const QVariant& v) {
  // Currency gets its metatype number at run time, so it cannot be a case label and is tested
  // ahead of the switch.
  if (v.metaType() == QMetaType::fromType<Currency>())
    return CurrToStr(v.value<Currency>());
  switch (v.typeId()) {
  case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case QMetaType::Double: case QMetaType::Float: return FormatFloat(QStringLiteral("0.##############"), v.toDouble());
  case QMetaType::QDate: return DateToStr(v.toDate());
  case QMetaType::QDateTime: return DateTimeToStr(v.toDateTime());
  case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
  case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
  default: return v.toString();
  }
}
