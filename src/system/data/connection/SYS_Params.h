#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>

Q_DECLARE_METATYPE(Currency)

// Values bound to the named parameters (":name") of a statement. Names compare
// without regard to letter case. A value is a QVariant holding a QString, an
// integer, a bool, a double, a Currency, a QDate, a QDateTime or a QByteArray; an
// invalid or null QVariant binds NULL.
class TSYS_Params {
public:
  TSYS_Params() = default;
  TSYS_Params(std::initializer_list<std::pair<QString, QVariant>> values);

  void Set(const QString& sName, const QVariant& value);
  bool Has(const QString& sName) const;
  QVariant Value(const QString& sName) const; // invalid when not set
  int Count() const { return int(aItems.size()); }
  const QList<std::pair<QString, QVariant>>& Items() const { return aItems; }

private:
  qsizetype Find(const QString& sName) const;
  QList<std::pair<QString, QVariant>> aItems;
};

// A value as the program writes it: amounts and numbers with ",", dates
// "dd.mm.yyyy", times "hh:mm:ss", booleans "True"/"False", texts as they are.
QString ValueText(const QVariant& v);

// A Currency in a QVariant.
inline QVariant CurrVar(const Currency& c) { return QVariant::fromValue(c); }
