#pragma once
#include "system/data/records/SYS_Zaznam.h"

// An item of the register of low-value assets of single-entry books (ksz.ju_km):
// its name, place, journal document, unit and activity, what it cost, when it was put
// into use and when and why it was retired. An item is entered first and retired
// later, within the working year.
class TUCT_JUKratkoZaznam : public TSYS_Zaznam {
public:
  TUCT_JUKratkoZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FKontrola() override;
};
