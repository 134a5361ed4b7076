#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;
class QLineEdit;

// The dialog of the imports of employees from older programs (functions 101 and
// 102): what the import is and the client's data folder in the older program
// (edtAdresar, typed or picked). Nothing is imported: confirming ends the function
// without a change.
class TFNC_MzdImportZakladneForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdImportZakladneForm();
  // Function 102 words its text for its own source program.
  bool FInit(const QList<int>& aSubjekty) override;
  void btnAdresarClick();

  QLabel* lblText = nullptr;
  QLineEdit* edtAdresar = nullptr;
};
