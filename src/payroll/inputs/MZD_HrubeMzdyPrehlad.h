#pragma once
#include "payroll/inputs/MZD_PrijemPrehlad.h"

// The overview of the gross wages of the month (class 925, "Hrubé mzdy"), as
// TMZD_PrijemPrehlad lists them.
class TMZD_HrubeMzdyPrehlad : public TMZD_PrijemPrehlad {
  Q_OBJECT
public:
  TMZD_HrubeMzdyPrehlad() : TMZD_PrijemPrehlad(TMZD_PrijemZaznam::HrubeMzdy()) {}
};
