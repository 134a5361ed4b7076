#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QLabel;

// The dialog of function 145: what of the one marked user goes, the server sides
// offered only where they exist. Only an administrator runs the function.
class TFNC_OdstranenieLoginovForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_OdstranenieLoginovForm();
  bool FInit(const QList<int>& aSubjekty) override;

  QCheckBox *chkDeleteLoginDB = nullptr, *chkDeleteLoginSQL = nullptr, *chkDeleteLoginUser = nullptr;
  QLabel* lblUser = nullptr;
};
