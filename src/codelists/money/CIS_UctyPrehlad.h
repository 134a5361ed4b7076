#pragma once
#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

// The overview of the own bank accounts.
class TCIS_UctyPrehlad : public TCIS_VlastnaZlozkaPrehlad {
  Q_OBJECT
public:
  TCIS_UctyPrehlad();
};
