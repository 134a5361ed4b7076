#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A VAT rate of the warehouse (class 700): its rate in whole percent, valid from its
// first day, open-ended while it has no last day.
class TSKL_SadzbyZaznam : public TSYS_Zaznam {
public:
  TSKL_SadzbyZaznam();
  // The rate, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // A rate above 0, then the first day of validity.
  bool FKontrola() override;
};
