#pragma once
#include "invoices/UCT_FakturaPrehlad.h"

// The overview of issued invoices (class 31): the folder's invoices of the year by
// number, as the invoice's record describes them, with the VAT and base of the
// invoice, the partner's short name and whether it has a company, tax and VAT
// number; it opens TUCT_EpohForm. A row shows how far the invoice is paid, as every
// invoice overview's (TUCT_FakturaPrehlad). Invoices are posted by the posting rule of their class, dated by the delivery date
// or the event date as the year says.
//
// An invoice is deleted by its record (TUCT_FakturaZaznam) with what its lines hold
// elsewhere: the amounts drawn from advances go back and the VAT records go, so no
// advance keeps a drawing of a deleted invoice.
//
// Function 123 fills the first marked invoice, a penalty invoice, with the
// late-payment interest of its partner's other invoices (TUCT_UrokyZOmeskania).
class TUCT_EPohPrehlad : public TUCT_FakturaPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 53;
  static constexpr int nFunkciaUroky = 123;
  static constexpr int nFunkciaPrecislovanie = 89;

  TUCT_EPohPrehlad();

  // Function 53: the EC sales list entry of the first marked invoice, made by the EC
  // sales list's function with this dialog's parameters, in one transaction.
  void FSuhrnnyVykaz();
  // Function 89: the invoices of the folder issued from the dialog's date on get new
  // numbers in the order of their issue dates, and their payment payloads the new
  // numbers; their pairing symbols and reported numbers stay.
  void FPrecislovanie();

protected:
  // An overview of another receivable class; it builds its own list (Vytvor) and
  // keeps the row colours and posting dates of this one (its record deletes).
  struct TInaTrieda {};
  explicit TUCT_EPohPrehlad(TInaTrieda);

private:
  // Function 123: the late-payment interest lines of the first marked invoice, by its dialog.
  void FUrokyZOmeskania();
};
