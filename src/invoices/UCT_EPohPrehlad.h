#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of issued invoices (class 31): the folder's invoices of the year by
// number, as the invoice's record describes them; it opens TUCT_EpohForm. An
// invoice is deleted with what its lines hold elsewhere: the amounts drawn from
// advances go back and the VAT records go, so no advance keeps a drawing of a
// deleted invoice.
//
// Function 123 fills the first marked invoice, a penalty invoice, with the
// late-payment interest of its partner's other invoices (TUCT_UrokyZOmeskania).
class TUCT_EPohPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaUroky = 123;

  TUCT_EPohPrehlad();

protected:
  // A posted invoice, one in a closed VAT period or one with a paired payment stays.
  bool FBeforeDelete(int nCislo) override;
  // The lines give their drawn amounts back and lose their VAT records.
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  // Function 123: the late-payment interest lines of the first marked invoice, by its dialog.
  void FUrokyZOmeskania();
};
