#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of issued invoices (class 31): the folder's invoices of the year by
// number, as the invoice's record describes them; it opens TUCT_EpohForm.
class TUCT_EPohPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_EPohPrehlad();
};
