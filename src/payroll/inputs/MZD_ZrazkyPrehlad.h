#pragma once
#include "payroll/inputs/MZD_ZrazkyZaznam.h"
#include "payroll/inputs/MZD_MesacnyPrehlad.h"

// The list of one kind of deductions (monthly or standing) of the working year's
// employees not removed in it or before, by personal number, under the payroll
// period's caption: by default only the payroll month's headers of employees with a
// contract not ended before it; each check box widens the list. Headers are made
// by code only, so neither a new record nor a deletion is started here.
class TMZD_ZrazkyPrehlad : public TMZD_MesacnyPrehlad {
  Q_OBJECT
public:
  explicit TMZD_ZrazkyPrehlad(const TMZD_ZrazkyZaznam::TDruh& druh);

  QString FGetFilter() override;
};
