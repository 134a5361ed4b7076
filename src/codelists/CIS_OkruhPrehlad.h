#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the activities.
class TCIS_OkruhPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_OkruhPrehlad();
};
