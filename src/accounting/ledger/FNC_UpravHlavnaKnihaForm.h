#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The warning before the removal of the ledger's all-zero rows: it only asks to go on.
class TFNC_UpravHlavnaKnihaForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_UpravHlavnaKnihaForm();
};
