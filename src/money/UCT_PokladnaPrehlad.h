#pragma once
#include "money/UCT_PenaznyPrehlad.h"

// The overview of the cash documents of one desk's folder (class 21), by code; it
// opens TUCT_PokladnaForm and deletes as every money document does. Function 54
// hands the first marked receipt to the EC sales list.
class TUCT_PokladnaPrehlad : public TUCT_PenaznyPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 54;

  TUCT_PokladnaPrehlad();

  void FSuhrnnyVykaz();
};
