#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>

// The average hourly earnings of every contract for labour-law compensations in the
// calendar quarter of a month (function 73): from the computed pay of the quarter
// before it (the usual income) and of the twelve months ending with that quarter
// (the other income), per worked hour or per worked day turned into hours, written
// with their bases and periods into the contract's wage-data line. Lines of
// contracts that never had a base are left as they were; a run again gives the same.
class TMZD_Priemery {
public:
  // The decisive periods of month nMesiac of year nRok.
  struct TObdobia {
    QDate dObOd, dObDo, dOsOd, dOsDo;
  };
  static TObdobia Obdobia(int nRok, int nMesiac);
  // The average of base nZaklad over nDni days or nHodiny hours (bHodiny); by days,
  // nUvazok the contract's weekly hours. 0 without a base or without the time.
  static Currency Priemer(const Currency& nZaklad, const Currency& nDni, const Currency& nHodiny, bool bHodiny,
                          const Currency& nUvazok);

  // Function 73 for month nMesiac of year nRok in the payroll functions' frame; the
  // outcome in the function log.
  static bool Prepocitaj(int nRok, int nMesiac, bool bHodiny);
};
