#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the tax depreciation groups, by their code.
class TMAJ_SadzbyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_SadzbyPrehlad();
};
