#pragma once
#include "money/UCT_PreddavokPrehlad.h"

// The overview of the tax documents of provided advances (class 29).
class TUCT_PosPredPrehlad : public TUCT_PreddavokPrehlad {
  Q_OBJECT
public:
  TUCT_PosPredPrehlad();
};
