#pragma once
#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

// The overview of the organisational units. A warehouse unit's stock-document
// folder goes with the unit; while documents are filed there the unit stays.
class TCIS_UtvarPrehlad : public TCIS_VlastnaZlozkaPrehlad {
  Q_OBJECT
public:
  TCIS_UtvarPrehlad();
};
