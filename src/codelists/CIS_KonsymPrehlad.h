#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the constant symbols of payments.
class TCIS_KonsymPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_KonsymPrehlad();
};
