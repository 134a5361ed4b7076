#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// A decisive period of a contract's monthly results in the wage-data dialogs: a
// month belongs to the period from dOd to dDo when its year, its month and the
// period's first day, read as yyyymmdd, lie between the two dates (so 15.1. to 14.4.
// takes January to March).
class TMZD_RozhodneObdobie {
public:
  // The sum of sVyraz (over the rows v of table sTabulka and their register rows s)
  // of employee nPracovnik's contract nZmluva in the period; false after the
  // failure was told.
  static bool Sucet(const QString& sTabulka, const QString& sVyraz, int nPracovnik, int nZmluva, const QDate& dOd,
                    const QDate& dDo, Currency& nSucet);
};
