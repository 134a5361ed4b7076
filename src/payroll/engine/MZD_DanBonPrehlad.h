#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The tax-bonus records (class 903): each row says only that the class's data are
// not to be viewed directly; nobody adds or deletes one here.
class TMZD_DanBonPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_DanBonPrehlad();
};
