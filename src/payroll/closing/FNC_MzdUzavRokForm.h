#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The dialog of the payroll year closing (function 69, "Ročná uzávierka"): its
// warning; on OK the confirmation and, for a client that keeps no books in the
// program, the backup before the closing. A No keeps the dialog open.
class TFNC_MzdUzavRokForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdUzavRokForm();
  bool FBeforeOK() override;
};
