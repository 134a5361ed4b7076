#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the contract results (class 930), which the payroll
// computation alone writes: it shows only that the class's data are not to be
// viewed directly, and offers neither a new record nor a copy.
class TMZD_UvazokForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_UvazokForm();
  void FormCreate() override;
};
