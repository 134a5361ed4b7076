#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <optional>

// The statutory values of a tax year that the personal income tax return applies
// besides the tax bands: the monthly subsistence minimum, the multiples of it that
// give the taxpayer's non-taxable part (reduced and full), the divisor of the tax
// base and the self-employed income up to which the 15 % rate may be applied. All
// are delivered data of the year; a year without its bands or without one of these
// values is not computed at all.
struct TREP_JUDanPrijmuVypocet {
  int nRok = 0;
  Currency nZivMinimum;
  Currency nNasobok;      // of the reduced part
  Currency nNasobokPlnej; // of the full part
  Currency nDelitel;
  Currency nHranica15;

  // The values of year nRok; none when its bands or one of the values are not delivered.
  static std::optional<TREP_JUDanPrijmuVypocet> Rok(int nRok);
  // The refusal of such a year.
  static QString TextBezHodnot(int nRok);

  // The non-taxable part for the taxpayer of tax base nZaklad: the reduced part
  // (multiple × minimum less the base over the divisor, not below 0) or the full one,
  // the smaller. Up to 2019 each amount is rounded up to the cent; from 2020 it is cut
  // to thousandths and rounded to the cent, halves away from zero.
  Currency Nczd(const Currency& nZaklad) const;
  // Whether the 15 % rate applies to §6 income nPrijmy: from 2020, up to the limit.
  bool Sadzba15(const Currency& nPrijmy) const;
};
