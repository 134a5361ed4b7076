#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QComboBox;

// "Export KV DPH do XML": the dialog of function 126. It only asks to go on and
// what to do with the written file.
class TFNC_KVDPHForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_KVDPHForm();

  // The e-filing hand-off chosen (SpustiEDane's mode).
  int EDaneMode() const;

  QComboBox* cmbEDane = nullptr;
};
