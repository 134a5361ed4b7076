#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A currency (class 14): its code of at most three characters, its name, country
// and the number of units a rate is quoted for.
class TCIS_MenaZaznam : public TSYS_Zaznam {
public:
  TCIS_MenaZaznam();
  // The currency, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FAfterReset() override;
  // A rate is quoted for this many units; conversions multiply and divide by it.
  bool FKontrola() override;
};
