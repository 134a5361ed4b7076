#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The cancellation of the last VAT period closing (function 109): a warning; the
// handler compares nDanObd, the period when the dialog opened, with the period it
// reads under lock.
class TFNC_ZrusDanObdForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_ZrusDanObdForm();
  bool FInit(const QList<int>& aSubjekty) override;

  int nDanObd = 0;
};
