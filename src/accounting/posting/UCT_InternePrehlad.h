#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of internal accounting documents (class 23, "Interné doklady"); the
// documents post by the rule their class registers.
class TUCT_InternePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_InternePrehlad();
};
