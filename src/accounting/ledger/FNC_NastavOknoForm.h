#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The warning of the reset of window settings: it only asks to go on.
class TFNC_NastavOknoForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_NastavOknoForm();
};
