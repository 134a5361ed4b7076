#pragma once
#include "invoices/issued/UCT_EpohZaznam.h"

// An other receivable (class 36, ksz.pohladavky_hlavicka with typ "I"): a claim on a
// partner kept like an issued invoice without being one. Its header has the partner
// (only its VAT number is shown, nothing of it is copied in), the symbols, four
// dates, the currency with its rate, the sums, the receivables account and the
// control-statement data; every line carries its own posting (account, unit,
// activity, optionally a template) and optionally an output VAT code.
//
// Its save keeps the issued invoice's rules for the sums, the lines and their VAT
// records, except that it keeps no rounding line, no PAY by square text and never
// marks the document corrective; the VAT records follow the delivery date, and the
// main-currency unpaid sum leaves out the rate residues of drawing lines. A partner
// without company, tax and VAT number puts it into section D2 of the control
// statement unless the year keeps these documents out of it.
class TUCT_EpohIneZaznam : public TUCT_EpohZaznam {
public:
  static constexpr int nTrieda = 36;

  TUCT_EpohIneZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  QDate DatumDPH() override { return Pole("D_DODANIA").AsDate(); }
  bool NeuhradeneBezRozdielu() const override { return true; }

protected:
  bool PenalOdPartnera() const override { return false; }
  bool UdajePartnera() const override { return false; }
  bool UpozornenieKoduKV() const override { return false; }
  QString DruhKodKV() const override { return QStringLiteral("EPOHINE"); }
  QString BezPartnera() const override { return QStringLiteral("Obchodní partner je povinný údaj ! !"); }

  bool FAfterReset() override;
  bool FBeforeUpdate() override;
  bool FAfterDeletePolozka() override;
};
