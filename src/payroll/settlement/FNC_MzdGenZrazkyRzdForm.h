#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The dialog of the deductions from an annual tax settlement (function 121,
// "Nahrávanie preplatkov a nedoplatkov do zrážok"): the amounts of the settlement
// the overview stands on, one per deduction wage type, which the clerk may change,
// beside the settlement's own total and the difference from it, and the payroll
// month they go into. A positive amount is owed to the employee.
class TFNC_MzdGenZrazkyRzdForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdGenZrazkyRzdForm();
  bool FInit(const QList<int>& aSubjekty) override;
  // All four amounts 0 are refused.
  bool FBeforeOK() override;
  void edtBonusChange();

  // The amounts as they stand, in the order the function writes them.
  Currency BonusUroky() const;
  Currency Bonus() const;
  Currency Premia() const;
  Currency Dan() const;

  QLabel* lblMesiac = nullptr;
  QWidget *edtBonusUroky = nullptr, *edtBonus = nullptr, *edtPremium = nullptr, *edtDan = nullptr;
  QWidget *edtCelkom = nullptr, *edtRozdiel = nullptr;

private:
  Currency Suma(const char* sPole) const;
};
