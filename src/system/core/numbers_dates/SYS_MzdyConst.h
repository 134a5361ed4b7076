#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QMap>
#include <QString>

// The statutory limits of the annual tax settlement of one year, filled from that
// year's delivered values (codes "zuct."), never fixed in the program. The integer
// fields hold whole cents; readers compare them with an amount rounded half away
// from zero to cents.
class TSYS_MzdyConst {
public:
  // Fills the fields from the year's delivered values by code. A year that lacks any
  // of them leaves every field 0 and gives false: its settlement is not computed
  // with another year's limits.
  bool Init(const QMap<QString, Currency>& aHodnoty);

  int nZivMinKrat92d8 = 0;  // the base up to which the full personal allowance applies
  int nZivMinKrat176d8 = 0; // the base from which the allowance is 0
  Currency nZivMinKrat44d2; // the amount from which a share of the base is subtracted
  int nMinMzdaKrat6 = 0;
  int nMinMzdaKrat12 = 0;
  int nOdpocPlna = 0; // the full yearly personal allowance
  int nZaklDaneMinMzdaKrat12 = 0;
  Currency nMaxZamPrem;
  Currency nMaxDDP;        // the ceiling of the supplementary-pension saving
  int nDelitelZakladu = 0; // the divisor of that share of the base
};

extern TSYS_MzdyConst* SYS_MzdyConst;
