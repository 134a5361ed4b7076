#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a payroll posting record (class 923, "Účtovné pohyby miezd"):
// shows a record; it offers neither a new record nor a copy, and its record refuses
// a save from it.
class TMZD_UctPohForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_UctPohForm();
  void FormCreate() override;
};
