#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the currencies, ordered by their codes.
class TCIS_MenaPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_MenaPrehlad();
};
