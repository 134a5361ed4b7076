#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The warning before the opening of the following year; it names that year and
// refuses to open when the year exists already.
class TFNC_OtvorRokForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_OtvorRokForm();
  bool FInit(const QList<int>& aSubjekty) override;

  QLabel* lblTitle = nullptr;
};
