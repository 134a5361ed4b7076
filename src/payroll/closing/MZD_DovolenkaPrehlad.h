#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The vacation records (class 910, "Dovolenky"): each row says only that the
// class's data are not to be viewed directly, and nobody adds one here. The
// overview runs the rebuild of the working year's records from the closed months'
// incomes (function 75).
class TMZD_DovolenkaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_DovolenkaPrehlad();

  static constexpr int nFunkciaPrepocet = 75;
  void FPrepocetDovoleniek();
};
