#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QList>
#include <array>

// The amount lines of the monthly tax statement of one month, computed from the
// month's computed pay (ksz.mzd_vypocet) and from the deductions that the annual
// tax settlements put into the month (wage types "470" its result, "472" the
// employee premium, "473" the tax bonus granted in it, "474" the tax bonus on
// paid interest).
class TREP_MZDPrehladMesVypocet {
public:
  // Lines 0 to 8 of part I under indexes 0 to 8, lines A to F of part II under 9
  // to 14.
  using TRiadky = std::array<Currency, 15>;
  static constexpr int nRiadokC = 11, nRiadokF = 14;

  // The seven sums of a month, every deduction sum but S470 turned positive.
  struct TSumy {
    Currency nPrijem, nDan, nS470, nBonus, nS473, nS472, nS474;
  };

  // The sums of each month nOd to nDo of year nRok over the whole client database:
  // two statements grouped by month (the computed pay's three sums, the four
  // deduction sums), the year and months bound, sent in one trip. A failed
  // statement raises its failure.
  static QList<TSumy> Sumy(int nRok, int nOd, int nDo);
  // The lines from the sums: the settlement never takes lines 1 and 2 below zero,
  // and the bonus, the premium and the interest bonus are paid out of line 4 in
  // that order, as far as it reaches.
  // bUroky: the tax bonus on paid interest exists (from 2019); before, row 7 is the
  // total of rows 4 to 6, row 8 equals it and lines D to F are the employee premium's.
  // bBezHranice: row 2 is S470 as it stands, without the floor (2012).
  static TRiadky Riadky(const TSumy& s, bool bUroky = true, bool bBezHranice = false);
};
