#pragma once
#include "payroll/inputs/MZD_PrijemPrehlad.h"

// The overview of the standing incomes (class 926, "Pravidelné príjmy"), as
// TMZD_PrijemPrehlad lists them, without the health insurer.
class TMZD_PravPrijPrehlad : public TMZD_PrijemPrehlad {
  Q_OBJECT
public:
  TMZD_PravPrijPrehlad() : TMZD_PrijemPrehlad(TMZD_PrijemZaznam::PravidelnePrijmy()) {}
};
