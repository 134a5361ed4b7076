#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The payment records folder (class 33): every payment record with its paying and
// its paid document. Records come and go with their paying lines; a deleted record
// gives its paid document the unpaid sums back (TUCT_UhradyZaznam).
class TUCT_UhradyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_UhradyPrehlad();
};
