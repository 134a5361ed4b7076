#pragma once
#include "codelists/money/CIS_PenaznyUcetPrehlad.h"

// The overview of the cash desks.
class TCIS_PokladnaPrehlad : public TCIS_PenaznyUcetPrehlad {
  Q_OBJECT
public:
  TCIS_PokladnaPrehlad();
};
