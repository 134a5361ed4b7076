#pragma once
#include "money/advances/UCT_PreddavokPrehlad.h"

// The overview of the tax documents of provided advances (class 29); its function
// 136 makes or deletes the self-assessed VAT documents of an advance without VAT.
class TUCT_PosPredPrehlad : public TUCT_PreddavokPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaSamozdanenie = 136;

  TUCT_PosPredPrehlad();

  void FSamozdanenie();
};
