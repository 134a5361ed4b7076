#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QList>
#include <QString>

// One employee of part V of the monthly tax statement of 2012: the person, and the
// month's income, insurance, tax advances and tax bonus summed over the contracts.
struct TREP_PrehladCast5Riadok {
  QString sRodneCislo, sPriezvisko, sMeno, sUlica, sCislo, sPsc, sObec, sStat;
  Currency nPrijem, nPrijemDohoda, nPoistSp, nPoistZp, nPreddavky;
  bool bOdpocet = false, bRocneZuctovanie = false;
  Currency nBonusA, nBonusB, nPremia, nDeti;
};

// Part V of the monthly tax statement of 2012: one row per employee whose pay was
// computed in the month, ordered by surname, first name and number.
class TREP_MZDPrehladMesCast5 {
public:
  // The rows of month nMesiac of year nRok, read in one statement; a failure
  // raises it.
  static QList<TREP_PrehladCast5Riadok> NacitajCast5(int nRok, int nMesiac);

  // The month's premiums of the employee: the social ones, and the health ones up
  // to what the insured total leaves (a positive annual health settlement rzzp
  // counted in, the whole capped at fondy_d).
  struct TPoistne {
    Currency nNem, nSta, nInv, nNez, nZdr, nRzzp, nFondyD;
  };
  static std::pair<Currency, Currency> Poistne(const TPoistne& p);
};
