#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// "Prepočet účtovných odpisov" (function 63 of the card list): a warning and the
// question before the year's accounting depreciation is recomputed.
class TFNC_MajPrepUctForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajPrepUctForm();
  bool FBeforeOK() override;
};
