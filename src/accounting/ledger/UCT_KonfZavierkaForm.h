#pragma once
#include "accounting/ledger/UCT_KonfForm.h"

// A row of the closing-statement layouts (class 59): its type is chosen, and the
// asset, correction and side check boxes belong to balance-sheet rows only. A new
// row is an income-statement row, neither a sum nor highlighted nor an asset; a new
// line has neither correction nor side.
class TUCT_KonfZavierkaForm : public TUCT_KonfForm {
  Q_OBJECT
public:
  TUCT_KonfZavierkaForm();
  bool FRezim(const QString& sRezim) override;
  void VFocus() override;
  // The type chosen while the row is edited shows or hides the three check boxes.
  void DBTypChange();

private:
  void ZobrazSuvahu(bool bSuvaha);
};
