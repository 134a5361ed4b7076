#pragma once
#include "payroll/engine/MZD_VysledokForm.h"

// The record form of the contract results (class 930), which the payroll
// computation alone writes: it shows only that the class's data are not to be
// viewed directly, and offers neither a new record nor a copy.
class TMZD_UvazokForm : public TMZD_VysledokForm {
  Q_OBJECT
public:
  TMZD_UvazokForm();
};
