#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

// The form of the sample module's accounting documents (class 9010), which shows
// their record TSMP_UctDokladZaznam: a header with date, rate date, currency, rate,
// partner, pairing symbol and unpaid amounts (so that one document can pay another),
// and lines with a VAT code and amounts. Saving a line in the form writes its VAT
// record and, for a line marked as a payment (platba "A"), its payment record of the
// paid document parovy; the save stamps the payment date. Its component name is set
// by each test to the document form it plays.
class TSMP_UctDokladForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TSMP_UctDokladForm();
  bool FBeforeUpdatePolozka() override;
  bool FAfterUpdate() override;
  bool bSDPH = false; // the lines' amounts include VAT
};
