#pragma once
#include "payroll/closing/FNC_MzdObdobieForm.h"

// The dialog of the month closing (function 68, "Uzávierka mesiaca"): the month
// closed and the month that follows; refused when all twelve months are closed.
class TFNC_MzdUzavMesForm : public TFNC_MzdObdobieForm {
  Q_OBJECT
public:
  TFNC_MzdUzavMesForm();
};
