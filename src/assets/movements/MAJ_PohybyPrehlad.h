#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the movement kinds, by code, their type and items as their texts.
class TMAJ_PohybyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_PohybyPrehlad();
};
