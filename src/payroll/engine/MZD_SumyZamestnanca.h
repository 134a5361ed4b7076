#pragma once
#include "payroll/engine/MZD_VypocetStav.h"

#include <array>

class TMZD_Vypocet;

// The employee's totals after his last contract: his main contract found in his
// contract list and loaded again, his insurance days, the wage of the month, the
// sums of every fund's bases and contributions over the contract results of the
// month, and his health insurance computed on the summed base: the maximum base,
// the pensioner's exemption, the deductible amount of the base and the top-up to the
// minimum contribution.
class TMZD_SumyZamestnanca {
public:
  // The fund fields summed over the contracts (TMZD_VypocetStav::Fondy).
  using TSumy = std::array<Currency, TMZD_VypocetStav::nFondov>;

  explicit TMZD_SumyZamestnanca(TMZD_Vypocet& v) : v(v) {}

  // The contract just saved into the employee's sums aSumy.
  static void Pripocitaj(const TMZD_VypocetZmluvy& z, TSumy& aSumy);

  // Finds the main contract and loads it (raises, the pay marked not computed, when
  // the employee has none); the days and the wage of the month.
  void Hlavna();
  void Dni();
  // The summed bases and contributions replace the contract's fields; then the
  // health insurance on them.
  void Sumy(const TSumy& aSumy);
  void Zdravotne();

private:
  bool Oslobodeny() const;
  void ZdravotneOdvody(const Currency& nZakladPod);

  TMZD_Vypocet& v;
};
