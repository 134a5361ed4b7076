#pragma once
#include "invoices/UCT_FakturaPrehlad.h"

// The overview of received invoices (class 32): the folder's invoices of the year by
// number, as the invoice's record describes them, with the VAT and base of the
// invoice, the partner's short name and whether it has a company, tax and VAT
// number; it opens TUCT_EZavForm. A row shows how far the invoice is paid, as every
// invoice overview's (TUCT_FakturaPrehlad). Invoices are posted by the posting rule of their class, dated by the delivery date
// or the date they were received, as the year says.
//
// An invoice is deleted by its record with what its lines hold elsewhere: the amounts drawn from
// provided advances go back and the VAT records go. A posted invoice, one in a
// closed VAT period and one with a paired payment stay.
//
// Function 111 took the opening payables over from a client of the older programs;
// the import itself no longer exists: after its dialog the function writes and
// reports nothing.
class TUCT_EZavPrehlad : public TUCT_FakturaPrehlad {
  Q_OBJECT
public:
  static constexpr int nFunkciaImportZavazkov = 111;
  static constexpr int nFunkciaPrecislovanie = 90;
  static constexpr int nFunkciaSamozdanenie = 30;
  static constexpr int nFunkciaRozdelenieVydavkov = 141;

  TUCT_EZavPrehlad();

  // Function 111: does nothing.
  void FImportZavazkov() {}
  // Function 90: the invoices of the folder recorded from the dialog's date on get
  // new numbers in the order of their recording dates.
  void FPrecislovanie();
  // Function 30: the self-assessed VAT documents of the first marked invoice.
  void FSamozdanenie();
  // Function 141 (which 142 of the other payables runs): the part of the first
  // marked document's paid expense that may not reduce the tax base moves to
  // another kind by a single-entry internal document.
  void FRozdelenieVydavkov();

protected:
  // An overview of another payable class; it builds its own list (Vytvor) and keeps
  // the row colours and posting dates of this one (its record deletes).
  struct TInaTrieda {};
  explicit TUCT_EZavPrehlad(TInaTrieda);
};
