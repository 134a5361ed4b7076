#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>

// The employer's sick-pay base and daily tariffs of every employee for a year
// (function 74), from the computed pay of the year before: the decisive period
// from 1 January (or the main contract's later start) to 31 December less the days
// left out of it, the sum of the months' sick-pay bases (the gross pay in a month
// of a long-term unemployed's main contract), the monthly and daily base and the
// tariffs of 25 % and 55 %, written into the wage-data line of the main contract
// and, through the sick-leave record, into the employee's record of a month.
class TMZD_TarifyDPN {
public:
  struct TTarify {
    QDate dOd, dDo;
    Currency nDni, nVymZakl, nMesZakl, nDenZakl, nTarifN, nTarifV;
  };
  // The figures for year nRok of a main contract started on dZacPpv (invalid:
  // before the period) with the base nVymZakl and nVylucene days left out.
  static TTarify Vypocitaj(int nRok, const QDate& dZacPpv, const Currency& nVymZakl, const Currency& nVylucene);

  // Function 74 for year nRok into the sick-leave records of month nMesiac of it;
  // bVsetko: also the lines set by hand. In the payroll functions' frame; the
  // outcome in the function log.
  static bool Prepocitaj(int nRok, int nMesiac, bool bVsetko);
};
