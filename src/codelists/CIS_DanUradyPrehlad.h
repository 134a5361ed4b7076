#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the tax offices.
class TCIS_DanUradyPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_DanUradyPrehlad();
};
