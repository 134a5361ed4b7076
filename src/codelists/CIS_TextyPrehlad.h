#pragma once
#include "codelists/CIS_ZoznamPrehlad.h"

// The overview of the invoice texts of one folder.
class TCIS_TextyPrehlad : public TCIS_ZoznamPrehlad {
  Q_OBJECT
public:
  TCIS_TextyPrehlad();
};
