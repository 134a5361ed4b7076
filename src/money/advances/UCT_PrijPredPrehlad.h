#pragma once
#include "money/advances/UCT_PreddavokPrehlad.h"

// The overview of the tax documents of received advances (class 28); its function
// 84 hands the marked document to the EC sales list.
class TUCT_PrijPredPrehlad : public TUCT_PreddavokPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 84;

  TUCT_PrijPredPrehlad();

  void FSuhrnnyVykaz();
};
