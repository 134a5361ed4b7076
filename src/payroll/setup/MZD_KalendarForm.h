#pragma once
#include "payroll/engine/MZD_VysledokForm.h"

// The record form of the payroll calendar (class 920, "Kalendár"): the calendar is
// changed only by its setting (function 70), so the form shows only that the
// class's data are not to be viewed directly and offers neither a new record nor a
// copy; code writes the month records through its record.
class TMZD_KalendarForm : public TMZD_VysledokForm {
  Q_OBJECT
public:
  TMZD_KalendarForm();
};
