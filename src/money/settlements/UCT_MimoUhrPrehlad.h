#pragma once
#include "money/settlements/UCT_MimoPrehlad.h"

// The overview of the extraordinary payment documents (class 43).
class TUCT_MimoUhrPrehlad : public TUCT_MimoPrehlad {
  Q_OBJECT
public:
  TUCT_MimoUhrPrehlad() = default;
};
