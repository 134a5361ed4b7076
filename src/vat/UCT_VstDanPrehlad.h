#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of input VAT documents (class 39); their record deletes them
// (TUCT_DanovyDokladZaznam). The documents post by the rule their class registers.
class TUCT_VstDanPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_VstDanPrehlad();
};
