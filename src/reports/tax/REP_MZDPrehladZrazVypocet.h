#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <array>

// The month table of the quarterly statement of withheld tax advances of 2010 to
// 2012: rows 1 to 13 and A to H (positions 1 to 21) of every month of the working
// year, computed from the computed pay (ksz.mzd_vypocet) and the annual
// settlement's deductions put into the months (wage type "470" its result, "472"
// the employee premium).
class TREP_MZDPrehladZrazVypocet {
public:
  static constexpr int nRiadkov = 21;
  // Positions of the lettered rows.
  static constexpr int nA = 14, nB = 15, nC = 16, nD = 17, nE = 18, nF = 19, nG = 20, nH = 21;

  // The month sums of the year, months 1 to 12 under indexes 0 to 11; the
  // withholding tax of the month before (January: December of the year before).
  struct TSumy {
    std::array<Currency, 12> aDan{}, a470{}, aBonus{}, aPremia{}, aZrazenaPred{};
  };
  // The sums of year nRok: one grouped statement per sum, all sent in one trip, the
  // years bound; with bKoruny the tax, the bonus and the withholding tax in crowns
  // (the year 2008). A month outside 1 to 12 has no place in the statement and is
  // left out. A failed statement raises its failure.
  static TSumy Sumy(int nRok, bool bKoruny = false);

  struct TTabulka {
    // Row n (1 to 21) of month m (1 to 12).
    std::array<std::array<Currency, 12>, nRiadkov> a{};
    // Month m's row C as computed is not zero; the user's corrections never change it.
    std::array<bool, 12> aBonus{};
    Currency& R(int n, int m) { return a[n - 1][m - 1]; }
    const Currency& R(int n, int m) const { return a[n - 1][m - 1]; }
  };
  // The rows of every month from the sums; rows D and H only in the third month of
  // quarter nStvrtrok (1 to 4), the rows C and G of its three months summed.
  static TTabulka Tabulka(const TSumy& s, int nStvrtrok);

  // The older form of the years up to 2009: rows 1 to 11 and A to D (1 to 15),
  // without the premium; row 2 left at 0 with bKoruny (the deductions of the
  // settlement were not kept in crowns). Row 15 (D) only in the third month of
  // quarter nStvrtrok, the rows 14 (C) of its months summed.
  static constexpr int nRiadkov2009 = 15;
  static TTabulka Tabulka2009(const TSumy& s, int nStvrtrok, bool bKoruny);
};
