#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_Grid;
struct TSLU_RiadokPrikazu;

// The dialog of function 56: the unpaid liabilities (received invoices, received
// advance invoices, other payables) in the currency of the first marked payment
// order, of the working year and the years before, listed by variable symbol; the
// user marks those the order is to pay. Only what is still to be paid is offered:
// a credit note or an overpaid liability is settled otherwise.
class TFNC_VyberZavazkovForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_VyberZavazkovForm();

  // Opens the list for the first of the marked orders aSubjekty; false, after the
  // initialisation's failure was reported, when it has no currency or cannot be read.
  bool FInit(const QList<int>& aSubjekty) override;

  // The payee row that pays the liability of QData's row nRow: the partner, its
  // account, bank and IBAN, the unpaid amount, the symbols and the document's text.
  TSLU_RiadokPrikazu Riadok(int nRow) const;
  // The class of that liability, by its folder.
  int Trieda(int nRow) const;
  // QData's rows by liability.
  QHash<int, int> Riadky() const;

  TSYS_DataSet QData;
  TSYS_Grid* DevGrid = nullptr;
};
