#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QList>
#include <optional>

// The income-tax bands of one year as the law fixes them: the upper limits of the
// tax base of each band but the last, monthly and annual, the rate of each band in
// percent (one more than the limits) and, from the year the law allows it, the
// 15 % rate of the whole annual base. A band holds its upper limit: the part up to
// and including it is taxed at the band's rate.
struct TSYS_DanovePasma {
  int nRok = 0;
  QList<Currency> aMesacne;
  QList<Currency> aRocne;
  QList<Currency> aSadzby;
  std::optional<Currency> nSadzba15;

  // The tax of a monthly or an annual base, each band's part taxed and rounded on
  // its own: up to 2019 part × rate rounded down to cents; from 2020 cut off at
  // thousandths, then rounded half away from zero to cents. A base of 0 or below
  // gives 0. With b15 and a 15 % rate of the year, 15 % of the whole base.
  Currency Dan(const Currency& nZaklad, bool bMesacne, bool b15 = false) const;

  // The top rate of an annual base: 15 with b15 where the year has that rate, else
  // the rate of the band the base falls in (the lowest for a base of 0 or below).
  Currency Sadzba(const Currency& nZaklad, bool b15) const;
};
