/*
 * Keeps a count and integer, money and float sums side by side, and picks the one to return by the
 * widest kind met.
 */
#include "system/report/SYS_ReportAggregate.h"

#include "system/report/SYS_ReportValue.h"

void TSYS_ReportAggregate::Accumulate(TSYS_ReportScope& scope) {
  ++nCount;
  if (!fArgument)
    return;
  // The kind only widens: 2, then money 1.50, gives money 3.50; a double makes it float until
  // Reset.
  const QVariant v = fArgument(scope);
  if (v.typeId() == QMetaType::Double)
    nKind = TKind::Float;
  else if (nKind == TKind::Integer && v.metaType() == QMetaType::fromType<Currency>())
    nKind = TKind::Money;
  if (v.typeId() == QMetaType::LongLong)
    nInteger += v.toLongLong();
  else
    nMoney += ReportCurrency(v);
  nFloat += ReportFloat(v);
}

void TSYS_ReportAggregate::Reset() {
  nCount = nInteger = 0;
  nMoney = Currency();
  nFloat = 0;
  nKind = TKind::Integer;
}

QVariant TSYS_ReportAggregate::Value() const {
  if (!fArgument)
    return QVariant(nCount);
  switch (nKind) {
  case TKind::Integer: return QVariant(nInteger);
  case TKind::Money: return QVariant::fromValue(nMoney + Currency(nInteger));
  default: return QVariant(nFloat);
  }
}
