#pragma once
#include "system/data/SYS_DokladZaznam.h"

// One statement row (income statement, balance sheet, closing statements) with its
// lines, the accounts or rows whose balances make it up. Typed in the layouts' forms
// and carried into the following year by the annual closing.
class TUCT_KonfZaznam : public TSYS_DokladZaznam {
public:
  TUCT_KonfZaznam();
  // The statement row's header, as the record, its forms and the overviews read it.
  static TSYS_ZaznamPopis PopisTriedy();
};
