#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The warning before the journal consolidation: it only asks to go on.
class TFNC_UpravDennikForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_UpravDennikForm();
};
