#pragma once
#include "invoices/received/UCT_EZavZaznam.h"

#include <QDate>

// A received advance invoice (class 35, ksz.zavazky_hlavicka with typ "Z"): the
// supplier asks for an advance before the supply. It is a received invoice reduced
// to what a payment request needs: no VAT (its lines have no VAT code, template,
// account or advance, so they write no VAT record), no control-statement data, no
// rounding line, never posted and never drawn itself (a final invoice draws the
// provided advance that its payment makes). It is no liability: the sums of open
// payables leave it out.
//
// Its save keeps the sums with the lines. The due date is always 14 days after the
// issue date, whatever the supplier's payment term; the supplier brings its bank
// data, and its IBAN needs a bank. Every line must have an amount; its check settles
// the line's VAT date from the receipt and delivery dates, asking the user inside
// the year's window of days when they lie in different VAT periods.
class TUCT_EZavZalZaznam : public TUCT_EZavZaznam {
public:
  static constexpr int nTrieda = 35;

  TUCT_EZavZalZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The VAT date the last line check settled; invalid before the first.
  QDate DatumDPH() const { return dDatumDPH; }

protected:
  // The header, and its state that follows each deleted line.
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterDeletePolozka() override;
  // A line and its save.
  bool FBeforeResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;

private:
  // The line's amount in the document's currency is set.
  bool KontrolaSumyRiadku();
  QDate dDatumDPH; // the VAT date of the line being saved
};
