#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the chart of accounts (class 16): every account ordered by its
// number, flags shown as "Ano"/"Nie", the open-item kind by its name. Protected
// accounts are never deleted.
class TCIS_RozvrhPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_RozvrhPrehlad();
};
