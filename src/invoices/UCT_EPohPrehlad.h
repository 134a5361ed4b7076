#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TSYS_ZaznamPopis;

// The overview of issued invoices (class 31): the folder's invoices of the year by
// number, as the invoice's record describes them, with the VAT and base of the
// invoice, the partner's short name and whether it has a company, tax and VAT
// number; it opens TUCT_EpohForm. A row shows how far the invoice is paid: red when
// nothing is paid, green when it is partly or over-paid, plain when it is settled.
// Invoices are posted by the posting rule of their class, dated by the delivery date
// or the event date as the year says.
//
// An invoice is deleted by its record (TUCT_FakturaZaznam) with what its lines hold
// elsewhere: the amounts drawn from advances go back and the VAT records go, so no
// advance keeps a drawing of a deleted invoice.
//
// Function 123 fills the first marked invoice, a penalty invoice, with the
// late-payment interest of its partner's other invoices (TUCT_UrokyZOmeskania).
class TUCT_EPohPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 53;
  static constexpr int nFunkciaUroky = 123;
  static constexpr int nFunkciaPrecislovanie = 89;

  TUCT_EPohPrehlad();

  // The row style of list row nRow.
  TGridRowStyle StylRiadku(int nRow) const;
  // The style of an invoice of total nSuma (in its currency) with nNeuhradene unpaid;
  // a null unpaid amount is none.
  static TGridRowStyle StylUhrady(const QVariant& vNeuhradene, const QVariant& vSuma);
  // The same of row nRow of a list of invoices or advance invoices (h).
  static TGridRowStyle StylRiadkuUhrady(const TSYS_DataSet& h, int nRow);
  // The list of an invoice's header p over table sTabulka, with what the list reads
  // beside it: the VAT of the invoice's VAT records that draw no advance (read once per
  // invoice for the VAT and the base), the partner's short name and whether it has a
  // company, tax and VAT number, and the flags aPriznaky the header has shown as "Ano"
  // or "Nie".
  static TSYS_ZaznamPopis PopisZoznamu(TSYS_ZaznamPopis p, const QString& sTabulka,
                                       const QStringList& aPriznaky = {QStringLiteral("opravny"),
                                                                       QStringLiteral("dph_po_platbe"),
                                                                       QStringLiteral("nevymahatelna_pohladavka")});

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
