#pragma once
#include "invoices/received/UCT_EZavZaznam.h"

// An other payable (class 37, ksz.zavazky_hlavicka with typ "I"): what the firm owes
// a partner without a received invoice, kept like one. The header is a received
// invoice's without the corrected invoice, the foreign VAT number and the VAT
// options: the partner with its bank data, the symbols, the dates of delivery,
// issue, receipt and due date, currency and rate, the control-statement data and
// the payable account. Every line carries its own posting (account, unit and
// activity or a posting template) and, with a VAT code, its deduction code.
//
// It differs from a received invoice in small points: the year proposes the
// control-statement code of other payables, the issue date may lie outside the
// accounting year, the VAT date follows only the receipt and delivery dates, the
// document is never marked corrective and settles no advance residue, and the
// main-currency unpaid sum leaves out the rate residues of its lines.
class TUCT_EZavIneZaznam : public TUCT_EZavZaznam {
public:
  static constexpr int nTrieda = 37;

  TUCT_EZavIneZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  bool NeuhradeneBezRozdielu() const override { return true; }

protected:
  QString DruhKV() const override { return QStringLiteral("EZAVINE"); }
  bool KontrolaRokaVyhotovenia() const override { return false; }
  bool DatumDPHPodlaKV() const override { return false; }
  bool VarovanieB2() const override { return false; }

  bool FAfterReset() override;
  bool FBeforeUpdate() override;
  bool FAfterDeletePolozka() override;
};
