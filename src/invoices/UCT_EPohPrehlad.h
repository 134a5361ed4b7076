#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of issued invoices (class 31): the folder's invoices of the year by
// number, as the invoice's record describes them; it opens TUCT_EpohForm. An
// invoice is deleted with what its lines hold elsewhere: the amounts drawn from
// advances go back and the VAT records go, so no advance keeps a drawing of a
// deleted invoice.
class TUCT_EPohPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_EPohPrehlad();

protected:
  // A posted invoice, one in a closed VAT period or one with a paired payment stays.
  bool FBeforeDelete(int nCislo) override;
  // The lines give their drawn amounts back and lose their VAT records.
  bool FBeforeDeleteInTrans(int nCislo) override;
};
