#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The dialog of the late-payment interest lines of a penalty invoice (function
// 123): which invoices are charged (ROZSAH "N" the unpaid ones, "V" all), the range
// of their event dates (DATUM_OD, DATUM_DO) and the day the interest is computed to
// (DATUM_K). It starts with the unpaid invoices from 1 January of the working year
// to the working date, computed to the working date, and checks nothing.
class TFNC_PenFaktPolozkyForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_PenFaktPolozkyForm();
  bool FInit(const QList<int>& aSubjekty) override;
};
