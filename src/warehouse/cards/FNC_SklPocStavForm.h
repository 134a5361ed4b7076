#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The dialog of function 91, the closing of the opening balance: a warning, and a
// second question before the function runs, as it cannot be undone.
class TFNC_SklPocStavForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_SklPocStavForm();
  bool FBeforeOK() override;
};
