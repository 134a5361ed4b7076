#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the asset departments, by their code.
class TMAJ_OdboryPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_OdboryPrehlad();
};
