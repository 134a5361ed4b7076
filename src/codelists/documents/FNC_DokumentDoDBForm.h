#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The confirmation of the irreversible storing of the marked documents' files in
// the database (function 129 of the documents); it has no parameters.
class TFNC_DokumentDoDBForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_DokumentDoDBForm();
};
