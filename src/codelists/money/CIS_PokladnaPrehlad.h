#pragma once
#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

// The overview of the cash desks.
class TCIS_PokladnaPrehlad : public TCIS_VlastnaZlozkaPrehlad {
  Q_OBJECT
public:
  TCIS_PokladnaPrehlad();
};
