#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the payment methods.
class TCIS_SposUhrPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_SposUhrPrehlad();
};
