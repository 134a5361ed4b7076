#pragma once
#include "reports/letters/REP_OdsuhlasForm.h"

// "Odsúhlasenie pohľadávok": what the partner owes the firm on the inventory date,
// its issued invoices and the received ones it overpaid.
class TREP_OdsuhlasPohForm : public TREP_OdsuhlasForm {
  Q_OBJECT
public:
  TREP_OdsuhlasPohForm();
};
