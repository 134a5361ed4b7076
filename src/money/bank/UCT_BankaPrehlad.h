#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the bank statements of one account's folder (class 22), by code;
// it opens TUCT_BankaForm and its record deletes as every money document does.
class TUCT_BankaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaPrecislovanie = 88;

  TUCT_BankaPrehlad();

  // Function 88: the statements of the folder from the dialog's date on get new
  // numbers in date order.
  void FPrecislovanie();
};
