#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A VAT record (class 26): the VAT of one document line, written by code from that
// line and never typed.
class TUCT_SumaDPHZaznam : public TSYS_Zaznam {
public:
  TUCT_SumaDPHZaznam();
  // What the record is, as its form and its overview show it too.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FAfterReset() override;
};
