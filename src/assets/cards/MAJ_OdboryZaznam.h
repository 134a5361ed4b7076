#pragma once
#include "system/data/records/SYS_Zaznam.h"

// An asset department (class 503): the defaults of its cards' accounting
// depreciation and the classification they use. A new department links to nothing.
class TMAJ_OdboryZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 503;
  TMAJ_OdboryZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
};
