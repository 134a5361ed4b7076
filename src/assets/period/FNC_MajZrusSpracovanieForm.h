#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// "Zrušenie mesačného spracovania" (function 140 of the card list): the warning that
// the last closed asset month is reopened and everything of the open month is
// thrown away. The first month refuses to open.
class TFNC_MajZrusSpracovanieForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajZrusSpracovanieForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  QLabel* lblObdobie = nullptr;
  int nAktMes = 0; // the asset month as the dialog opened
};
