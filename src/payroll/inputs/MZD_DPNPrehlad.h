#pragma once
#include "payroll/inputs/MZD_MesacnyPrehlad.h"

// The sick leave and absences of the employees (class 909) under the payroll
// period: by default those of the payroll month and of employees with a contract
// not ended before it.
class TMZD_DPNPrehlad : public TMZD_MesacnyPrehlad {
  Q_OBJECT
public:
  TMZD_DPNPrehlad();

  QString FGetFilter() override;
};
