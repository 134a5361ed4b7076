#pragma once
#include "payroll/engine/MZD_VysledokForm.h"

// The vacation record of one contract in a year (class 910, "Dovolenky"), which
// the closings, the wage data and the vacations' recalculation keep; shown, it says
// only that the class's data are not to be viewed directly.
class TMZD_DovolenkaForm : public TMZD_VysledokForm {
  Q_OBJECT
public:
  TMZD_DovolenkaForm();
};
