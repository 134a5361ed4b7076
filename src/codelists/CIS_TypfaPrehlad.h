#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the invoice types.
class TCIS_TypfaPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_TypfaPrehlad();
};
