#pragma once
#include "system/data/SYS_Zaznam.h"

// An advance record (class 30), written by code from the advance invoice or payment
// line it comes from, or typed as the opening state of a client's first year. A
// record in a foreign currency needs a valid rate.
class TUCT_ZalohyZaznam : public TSYS_Zaznam {
public:
  TUCT_ZalohyZaznam();
  // What the record is, as its form and its overview show it too.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FKontrola() override;
};
