#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the bank statements of one account's folder (class 22), by code;
// it opens TUCT_BankaForm. A statement is deleted with what its lines left in the
// registers: their advance, VAT and payment records go, and what an S or T line drew
// goes back to its advance. Refused, before anything is touched, while the
// statement's VAT record lies in a closed VAT period, while it is posted, and while
// an advance one of its lines made has been drawn from or has a tax document.
class TUCT_BankaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaPrecislovanie = 88;

  TUCT_BankaPrehlad();

  // Function 88: the statements of the folder from the dialog's date on get new
  // numbers in date order.
  void FPrecislovanie();

protected:
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;
};
