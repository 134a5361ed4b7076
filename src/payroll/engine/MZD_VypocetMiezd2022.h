#pragma once
#include "payroll/engine/MZD_VypocetMiezd2023.h"

// The payroll computation of the working years 2018 to 2022 in its two engines:
// March to December 2022, and up to February 2022 (January and February 2022 and
// every earlier year). Both are the run of 2023 to 2025 with the law of their
// years: the child tax bonus by the child amount of the year (twice it under 6 and
// its multiple from 6 to 15, by the month's age rule), from July 2022 the flat
// amounts when they pay more; the students' agreement limits; no seasonal work, no
// minimum health contribution and no high-tax-base warning; the income lines of the
// special types 3 and 4 read as any other; the 13th and 14th salary exempt in the
// funds and the tax base from the years the law says. The engine up to February
// 2022 has no short-time-work fund and computes an employee whose contract begins
// after the working year too. A year without its delivered values is refused.
class TMZD_VypocetMiezd2022 : public TMZD_VypocetMiezd2023 {
public:
  // The statutory codes year nRok needs in the engine (bDoFebruara2022: the one up
  // to February 2022).
  static QStringList ZakonneKody(int nRok, bool bDoFebruara2022);

  explicit TMZD_VypocetMiezd2022(bool bDoFebruara2022 = false);

protected:
  QStringList Kody() const override;
  void NastavZakonneHodnoty() override;

private:
  bool bDoFebruara2022;
};
