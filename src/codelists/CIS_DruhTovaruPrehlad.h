#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the kinds of goods.
class TCIS_DruhTovaruPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_DruhTovaruPrehlad();
};
