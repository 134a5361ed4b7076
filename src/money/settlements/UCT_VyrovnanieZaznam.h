#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

// What the documents that settle invoices outside bank and cash share (the
// extraordinary collection and payment documents, the compensation documents): a
// header with its date and the total of its lines in the main currency, kept in the
// main currency alone, and lines that each collect or pay one paired invoice
// (parovy) by an amount in the main currency, with the invoice's partner and
// variable symbol.
//
// A new document is entered, dated with the working date, with a total of 0. A new
// line needs the header's date and starts with amount 0. A saved line writes its
// payment record, which lowers the invoice's unpaid amounts, and takes back the
// amount the payment settles (changed in the conversion dialog of a shown document,
// by FPrepocetMien in one saved by code); the header's total is then the sum of the
// stored lines and the payment records take the header's date. A deleted line takes
// its payment record along and the total follows.
class TUCT_VyrovnanieZaznam : public TUCT_DokladUctZaznam {
public:
  // The pick of invoice nDoklad for the current line: its unpaid amount in the main
  // currency (a foreign one converted at the rate of the header's date), its symbol
  // and, when the line has none, its partner. False when the amount cannot be
  // read: the pairing, the symbol and the amount are cleared then.
  bool VyberParovy(int nDoklad);
  // The line's pairing cleared: the invoice, its symbol and the amount.
  void ZrusParovy();
  // The main currency's record number, read once for the record.
  int HlavnaMenaID();

protected:
  // The operation of the current line ("I" collects a receivable, "U" pays a payable).
  virtual QString OperaciaRiadku() = 0;
  // The head of the message of a failed header total.
  virtual QString ChybaPrepoctu() const = 0;
  // What a line's save does before its payment record is written and after it, for
  // paired invoice pParovy (read once for all three); false after a reported refusal.
  virtual bool PredUhradou() { return true; }
  virtual bool PoUhrade(const TPlatenyDoklad* pParovy) {
    (void)pParovy;
    return true;
  }

  // The header's total from the stored lines; false after a reported failure.
  bool PrepocetHlavicky();

  bool FAfterReset() override;
  // The header's text, then its date.
  bool FKontrola() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  // The line's symbol, partner, invoice and amount, in this order.
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;

private:
  int nHlavnaMena = 0;
};
