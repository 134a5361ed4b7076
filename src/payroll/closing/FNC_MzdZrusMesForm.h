#pragma once
#include "payroll/closing/FNC_MzdObdobieForm.h"

// The dialog of cancelling a month closing (function 72): the month the payroll
// returns to; refused while January is the payroll month (nothing is closed yet).
class TFNC_MzdZrusMesForm : public TFNC_MzdObdobieForm {
  Q_OBJECT
public:
  TFNC_MzdZrusMesForm();
};
