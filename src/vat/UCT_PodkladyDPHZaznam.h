#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// VAT working papers (class 61, computed ones in folder 64): a stored snapshot of
// the VAT records of one month, quarter or part of a quarter of a year, for a
// regular, corrective or supplementary VAT return. A header with the kind, the
// period and the payment date; a line per VAT record with its amounts, the facts of
// its source document the VAT return and the control statement read, and under VAT
// on payment the part claimed by these papers.
class TUCT_PodkladyDPHZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 61, nZlozka = 64;

  TUCT_PodkladyDPHZaznam();
  // What the record, its form and the overview read of working papers.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

protected:
  // New papers are a regular return (the description dates them with the working date).
  bool FAfterReset() override;
  // A new line is no drawing, from no corrective document, no supplementary record,
  // not under VAT on payment, no unenforceable receivable.
  bool FAfterResetPolozka() override;
  // The kind, exactly one of month and quarter, and the year; papers changed in the
  // shown form are dated with the change first, whatever the checks then say.
  bool FKontrola() override;
};
