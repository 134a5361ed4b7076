#pragma once
#include "payroll/inputs/MZD_MesacnyPrehlad.h"

// The overview of the records of irregular incomes (class 935, "Nepravidelné
// príjmy"): by default those of the current payroll month, under the payroll
// period's caption; the record refuses the deletion of a closed month's.
class TMZD_NpPrehlad : public TMZD_MesacnyPrehlad {
  Q_OBJECT
public:
  TMZD_NpPrehlad();

  QString FGetFilter() override;
};
