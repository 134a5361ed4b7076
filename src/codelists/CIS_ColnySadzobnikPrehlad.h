#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the customs tariff entries.
class TCIS_ColnySadzobnikPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_ColnySadzobnikPrehlad();
};
