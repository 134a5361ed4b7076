#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QVariant>
#include <functional>

class TSYS_ReportScope;

// SUM(expression, Band) or COUNT(Band): a total over the records a data band has
// printed since the band holding the aggregate was printed last.
class TSYS_ReportAggregate {
public:
  using TArgument = std::function<QVariant(TSYS_ReportScope&)>;
  explicit TSYS_ReportAggregate(TArgument fArgument) : fArgument(std::move(fArgument)) {}

  void Accumulate(TSYS_ReportScope& scope); // one more record of the data band
  void Reset();
  QVariant Value() const;

private:
  enum class TKind { Integer, Money, Float };
  TArgument fArgument; // empty for COUNT
  qint64 nCount = 0;
  qint64 nInteger = 0;
  Currency nMoney;
  double nFloat = 0;
  TKind nKind = TKind::Integer;
};
