#pragma once
#include "invoices/UCT_FakturaPrehlad.h"

// The overview of issued advance invoices (class 34): the folder's advance invoices
// of the year by number; it opens TUCT_EpohZalForm. A row is red while nothing of
// it is paid and green while a part is; the posting date of the class is the
// event date. An advance invoice is never posted (the overview has no posting
// rule). It is deleted with its lines' VAT records, unless its VAT period is closed,
// it is posted or a payment is paired with it.
class TUCT_EPohZalPrehlad : public TUCT_FakturaPrehlad {
  Q_OBJECT
public:
  TUCT_EPohZalPrehlad();
};
