#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLineEdit;
class QRadioButton;

// The dialog of the IČPV import (function 146 of the contracts overview): the one
// thing it does, and the CSV file to import (edtSubor, typed or picked). It writes
// nothing; the function's handler reads the file's name.
class TFNC_MzdImportIcpvForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdImportIcpvForm();

  QString Subor() const;
  void btnSuborClick();

  QRadioButton* rbImport = nullptr;
  QLineEdit* edtSubor = nullptr;
};
