#pragma once
#include "codelists/money/CIS_PenaznyUcetPrehlad.h"

// The overview of the own bank accounts.
class TCIS_UctyPrehlad : public TCIS_PenaznyUcetPrehlad {
  Q_OBJECT
public:
  TCIS_UctyPrehlad();
};
