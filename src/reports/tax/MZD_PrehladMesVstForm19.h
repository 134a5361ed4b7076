#pragma once
#include "reports/tax/MZD_PrehladMesVstZaklad.h"

// The review form of the monthly tax statement of the working years 2019 to 2023:
// the rows, the payment date of row 1, and the requests to have the quarter's
// differences of the tax bonus, of the employee premium and of the tax bonus on
// paid interest paid out, by postal order or to the account edtIBAN. The writer
// sets nBonus, nPremium and nUrok before it ticks a box; ticking or unticking one
// puts its sum into the amount edits of every ticked row's own (only when some box
// stays ticked; otherwise the way of payment is unticked and edtIBAN emptied).
class TMZD_PrehladMesVstForm19 : public TMZD_PrehladMesVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_PrehladMesVstForm19(QWidget* pParent = nullptr);

  QList<QWidget*> Ziadost() const override;

  void chkZiadostBClick();
  void chkZiadostPClick();
  void chkZiadostUClick();
  // Ticked: edtIBAN gets the payroll configuration's IBAN; unticked: emptied.
  void chkUcetClick();

  Currency nBonus, nPremium, nUrok;
  QCheckBox *chkZiadostB = nullptr, *chkZiadostP = nullptr, *chkZiadostU = nullptr;
  TSYS_CurrencyEdit *edtRozdielB = nullptr, *edtRozdielP = nullptr, *edtRozdielU = nullptr;
  QCheckBox *chkPoukazka = nullptr, *chkUcet = nullptr;
  QLineEdit* edtIBAN = nullptr;

protected:
  TMZD_PrehladMesVstForm19(const TPopis& popis, QWidget* pParent);

private:
  void Klik(TSYS_CurrencyEdit* edt, const Currency& nSuma);
};
