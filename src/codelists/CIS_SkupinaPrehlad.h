#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the partner groups.
class TCIS_SkupinaPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_SkupinaPrehlad();
};
