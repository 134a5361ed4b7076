#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The dialog of the vacations' recalculation (function 75, "Prepočet dovoleniek"):
// the year rebuilt (ROK, the working year) and the payroll month it was opened on
// (nAktMes), which the function compares with the month it reads under its lock.
class TFNC_MzdPrepDovForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdPrepDovForm();
  bool FInit(const QList<int>& aSubjekty) override;

  int nAktMes = 0;
  QLabel* lblTarget = nullptr;
};
