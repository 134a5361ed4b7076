#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the banks, ordered by their codes.
class TCIS_PenUstavPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_PenUstavPrehlad();
};
