#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QRadioButton;

// The dialog of the averages' recalculation (function 73, "Prepočet priemerov"): the
// year and month (ROK, MESIAC) whose calendar quarter the averages serve, the
// working year's payroll month when it opens, and whether the decisive period is
// counted in worked hours (the default, as a closing runs it) or worked days.
class TFNC_MzdVypPriemForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdVypPriemForm();
  bool FInit(const QList<int>& aSubjekty) override;

  QRadioButton* rbtHod = nullptr;
  QRadioButton* rbtDni = nullptr;
};
