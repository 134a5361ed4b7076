#pragma once
#include "invoices/issued/UCT_EpohZaznam.h"

// An issued advance invoice (class 34, ksz.pohladavky_hlavicka with typ "Z"): it
// asks the customer for an advance before the supply. It is an issued invoice
// reduced to what an advance needs: no VAT (its lines have no VAT code, template,
// account or advance, so they write no VAT record), no control-statement data, no
// receivables account, never posted and never drawn itself (a final invoice draws
// the advance record that its payment makes).
//
// Its save keeps the sums with the lines (the issued invoice's rules, without VAT),
// the rounding line (no rounding template is needed: nothing is posted) and the PAY
// by square text of own bank account 1. Its variable symbol is proposed as year and
// month of the event date, the digit 9 and characters 6 to 8 of its number. A
// chosen partner does not bring its late-payment interest. A line's amount follows
// quantity and price also when one of them is zero.
class TUCT_EpohZalZaznam : public TUCT_EpohZaznam {
public:
  static constexpr int nTrieda = 34;

  TUCT_EpohZalZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

protected:
  QString NovyVariabilnySymbol(const QDate& dPripad) const override;
  bool ZaokruhlenieUctovane() const override { return false; }
  bool PenalOdPartnera() const override { return false; }

  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;
};
