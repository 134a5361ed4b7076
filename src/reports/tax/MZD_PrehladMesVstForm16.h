#pragma once
#include "reports/tax/MZD_PrehladMesVstZaklad.h"

// The review form of the monthly tax statement of the working years 2016 to 2018:
// row 7 the total of rows 4 to 6, payment dates beside rows 1 and 8, and one
// request block for the differences of the tax bonus and of the employee premium,
// paid by postal order or to the account given as prefix, number and bank code
// (edtPredcislie - edtUcet / edtBanka) and IBAN. The writer sets nBonus and
// nPremium before it ticks a box.
class TMZD_PrehladMesVstForm16 : public TMZD_PrehladMesVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_PrehladMesVstForm16(QWidget* pParent = nullptr);

  QList<QWidget*> Ziadost() const override;

  void chkZiadostBClick();
  void chkZiadostPClick();
  // Ticked: the configured account UCET split at its first "-" into the prefix and
  // at most ten characters of the number (no "-": the whole text the number), the
  // configured IBAN, and the code of the configured bank when there is one;
  // unticked: the four edits emptied.
  void chkUcetClick();

  Currency nBonus, nPremium;
  QCheckBox *chkZiadostB = nullptr, *chkZiadostP = nullptr;
  TSYS_CurrencyEdit *edtRozdielB = nullptr, *edtRozdielP = nullptr;
  QCheckBox *chkPoukazka = nullptr, *chkUcet = nullptr;
  QLineEdit *edtPredcislie = nullptr, *edtUcet = nullptr, *edtBanka = nullptr, *edtIBAN = nullptr;

private:
  void Klik(TSYS_CurrencyEdit* edt, const Currency& nSuma);
};
