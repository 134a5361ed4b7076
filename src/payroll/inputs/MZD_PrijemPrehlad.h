#pragma once
#include "payroll/inputs/MZD_PrijemZaznam.h"
#include "payroll/inputs/MZD_MesacnyPrehlad.h"

// What the overviews of gross wages (class 925) and standing incomes (926) share:
// one row per header with the employee, the contract and month, the sums of the
// lines' days, hours and amounts and the contract line's data (gross wages also the
// employee's health insurer), under the payroll period, by default only the current
// payroll month and the contracts not ended before it. The employee is one of the
// working year or before, not removed. Headers come from code: none is created or
// deleted here.
class TMZD_PrijemPrehlad : public TMZD_MesacnyPrehlad {
  Q_OBJECT
public:
  explicit TMZD_PrijemPrehlad(const TMZD_PrijemZaznam::TDruh& druh);

  // The description of the list.
  static TSYS_ZaznamPopis PopisZoznamu(const TMZD_PrijemZaznam::TDruh& druh);

  QString FGetFilter() override;
};
