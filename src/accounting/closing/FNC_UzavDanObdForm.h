#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QLabel;

// The VAT period closing (function 46): names the period being closed and the one
// that follows, and offers to switch the client to the other payer kind. The
// handler reads nDanObd, CheckMes and CheckRok. Refuses to open once the year's
// last period is closed.
class TFNC_UzavDanObdForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_UzavDanObdForm();
  bool FInit(const QList<int>& aSubjekty) override;

  int nDanObd = 0;  // the VAT period being closed
  QString sDanObd;  // the same as stored
  bool bMesiac = false; // a monthly payer
  QLabel* lblObdobie = nullptr;  // the period closed
  QLabel* lblPrechod = nullptr;  // the period that follows, or empty
  QCheckBox* CheckMes = nullptr; // switch to a monthly payer
  QCheckBox* CheckRok = nullptr; // switch to a quarterly payer
};
