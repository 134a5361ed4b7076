#pragma once
#include "invoices/UCT_FakturaPrehlad.h"

// The overview of received advance invoices (class 35): the folder's advance
// invoices of the year by number; it opens TUCT_EZavZalForm. A row is red while
// nothing of it is paid and green while a part is; the posting date of the class is
// the receipt date. An advance invoice is never posted (the overview has no posting
// rule). It is deleted with its lines' VAT records unless a payment is paired with
// it: it posts nothing, so neither its state nor a closed VAT period keeps it.
class TUCT_EZavZalPrehlad : public TUCT_FakturaPrehlad {
  Q_OBJECT
public:
  TUCT_EZavZalPrehlad();
};
