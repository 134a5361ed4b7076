#pragma once
#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

// The overview of the vehicles; a vehicle goes with its folder, and not while the
// folder holds travel orders.
class TCES_VozidloPrehlad : public TCIS_VlastnaZlozkaPrehlad {
  Q_OBJECT
public:
  TCES_VozidloPrehlad();
};
