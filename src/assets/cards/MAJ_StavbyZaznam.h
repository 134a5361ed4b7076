#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A building classification code (class 502) with its tax depreciation group.
class TMAJ_StavbyZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 502;
  TMAJ_StavbyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
};
