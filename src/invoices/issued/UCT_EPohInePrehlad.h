#pragma once
#include "invoices/issued/UCT_EPohPrehlad.h"

// The overview of other receivables (class 36): the folder's documents of the year
// by number, as their record describes them, with the partner's short name; it opens
// TUCT_EpohIneForm. A row shows how far the document is paid, as the issued
// invoices' rows do. Documents are posted by the posting rule of their class, dated
// by the delivery date or the event date as the year says.
//
// A document in a closed VAT period, a posted one and one with a paired payment stay;
// a deleted one takes its VAT records along, as an issued invoice does. Function 55
// puts the first marked document into the EC sales list as function 53 puts an
// invoice.
class TUCT_EPohInePrehlad : public TUCT_EPohPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 55;

  TUCT_EPohInePrehlad();
};
