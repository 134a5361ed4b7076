#pragma once
#include "system/data/SYS_Zaznam.h"

// A payment record (class 33), written by code from the paying document line: it
// needs its paying document and line, the partner, the pairing symbol, the payment
// date and the currency.
class TUCT_UhradyZaznam : public TSYS_Zaznam {
public:
  TUCT_UhradyZaznam();
  // What the record is, as its form and its overview show it too.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FKontrola() override;
};
