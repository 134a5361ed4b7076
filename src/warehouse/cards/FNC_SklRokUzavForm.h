#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QLabel;

// The dialog of function 92, the stock year closing: what the closing does, with the
// following year, and whether cards of quantity 0 are left behind.
class TFNC_SklRokUzavForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_SklRokUzavForm();
  bool FInit(const QList<int>& aSubjekty) override;

  QLabel *lblRokOd = nullptr, *lblRokDo = nullptr;
  QCheckBox* chkVymaz = nullptr;
};
