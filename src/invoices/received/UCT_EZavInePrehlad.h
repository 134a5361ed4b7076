#pragma once
#include "invoices/received/UCT_EZavPrehlad.h"

// The overview of other payables (class 37): the folder's documents of the year by
// number, as the record describes them, with the partner's short name; it opens
// TUCT_EZavIneForm. As for received invoices, a row shows how far the payable is
// paid, documents are posted by the posting rule of their class, dated by the
// delivery date or the date they were received as the year says (single-entry books
// post none), and a document is deleted with the VAT records of its lines unless it
// is posted, in a closed VAT period or has a paired payment. Function 142 splits a
// paid expense in single-entry books by running function 141 of the received
// invoices with its own dialog.
class TUCT_EZavInePrehlad : public TUCT_EZavPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaRozdelenieVydavkov = 142;

  TUCT_EZavInePrehlad();

  // Function 142: function 141 of the received invoices for the first marked document.
  void FRozdelenieVydavkov();
};
