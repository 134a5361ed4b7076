#pragma once
#include "reports/analyses/REP_StavFakturForm.h"

// "Stav pohľadávok": receivables (issued invoices and other receivables) and the advances paid to suppliers, drawn on received invoices.
class TREP_StavPohForm : public TREP_StavFakturForm {
  Q_OBJECT
public:
  TREP_StavPohForm();
};
