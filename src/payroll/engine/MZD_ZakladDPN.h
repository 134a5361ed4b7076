#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// The employer's sick-pay base of a contract's decisive period, in exact money: the
// monthly base (the sum of assessment bases over the calendar days, times 30.4167,
// cut to thousandths and rounded up to the cent), the daily base (the sum over the
// days, cut after the fifth decimal and rounded up at the fourth) and the two daily
// tariffs of 25 % and 55 % of it.
class TMZD_ZakladDPN {
public:
  static Currency MesacnyZaklad(const Currency& nVymZakl, int nPocetDni);
  static Currency DennyZaklad(const Currency& nVymZakl, int nPocetDni);
  // nPercento of the daily base, to the nearest ten-thousandth (a tie to the even
  // digit), then cut and rounded up as the daily base is.
  static Currency Tarif(const Currency& nDennyZaklad, const Currency& nPercento);
  // The months of the period from dOd to dDo, and their count in words
  // ("12 mesiacov").
  static int PocetMesiacov(const QDate& dOd, const QDate& dDo);
  static QString PocetMesiacovText(int n);

  // The same over a count of days that may hold a part of a day (the days of the
  // period less the days left out of it).
  static Currency MesacnyZaklad(const Currency& nVymZakl, const Currency& nPocetDni);
  static Currency DennyZaklad(const Currency& nVymZakl, const Currency& nPocetDni);
};
