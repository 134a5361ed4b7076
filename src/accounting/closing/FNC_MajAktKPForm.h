#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The confirmation of the one-off update of the asset cards of 2015 (function 118):
// what the update changes; the parameters AKTUALNE and STARE (one character each)
// are the handler's.
class TFNC_MajAktKPForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajAktKPForm();
};
