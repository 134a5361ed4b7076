#pragma once
#include "money/settlements/UCT_MimoPrehlad.h"

// The overview of the extraordinary collection documents (class 42), whose folder
// runs the yearly settlement of exchange-rate differences (function 58).
class TUCT_MimoInkPrehlad : public TUCT_MimoPrehlad {
  Q_OBJECT
public:
  TUCT_MimoInkPrehlad();

  // Function 58 with the closing date and the advance-invoice switch of its dialog.
  void FVysporiadanieKurzovychRozdielov();
};
