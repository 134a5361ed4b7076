#pragma once
#include "reports/letters/REP_OdsuhlasForm.h"

// "Odsúhlasenie záväzkov": what the firm owes the partner on the inventory date,
// its received invoices and the issued ones the partner overpaid.
class TREP_OdsuhlasZavForm : public TREP_OdsuhlasForm {
  Q_OBJECT
public:
  TREP_OdsuhlasZavForm();
};
