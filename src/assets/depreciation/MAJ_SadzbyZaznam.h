#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A tax depreciation group (class 500): its period, the straight-line divisors and
// the accelerated coefficients, read by the depreciation rules by their column names.
class TMAJ_SadzbyZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 500;
  TMAJ_SadzbyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
};
