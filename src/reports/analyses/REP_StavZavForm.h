#pragma once
#include "reports/analyses/REP_StavFakturForm.h"

// "Stav záväzkov": payables (received invoices and other payables) and the advances received from customers, drawn on issued invoices.
class TREP_StavZavForm : public TREP_StavFakturForm {
  Q_OBJECT
public:
  TREP_StavZavForm();
};
