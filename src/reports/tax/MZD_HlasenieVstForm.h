#pragma once
#include "reports/tax/MZD_PrehladVstZaklad.h"

class QLabel;

// The review form of the annual tax statement up to 2009, "Prehľad o zrazených
// preddavkoch": the recapitulation of the withheld advances month by month (rows 1
// to 11 and A to D, RR 01 to 15; row 04 the total of 01 to 03, row 06 of 04 and
// 05, row 10 of 08 and 09, each in its own month), and under "Hlásenie o
// vyúčtovaní dane" the statement's rows 10, 11 and E, which add up nothing.
class TMZD_HlasenieVstForm : public TMZD_PrehladVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_HlasenieVstForm(QWidget* pParent = nullptr);

  QLabel* lblTitle = nullptr;
  TSYS_CurrencyEdit *edtHR10 = nullptr, *edtHR11 = nullptr, *edtHRE = nullptr;
};
