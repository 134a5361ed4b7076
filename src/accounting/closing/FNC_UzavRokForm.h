#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The window of the annual closing (function 47): the seven steps with the one due
// in bold. It opens only while the previous year is closed and the working year is
// not; OK asks about the module years still open and confirms the step, and step 1
// offers the backup, without which the closing does not go on.
class TFNC_UzavRokForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_UzavRokForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  int nKrok = 0; // the step read when the window opened
  QLabel* lblKrok[7] = {};
};
