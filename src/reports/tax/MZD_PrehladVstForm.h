#pragma once
#include "reports/tax/MZD_PrehladVstZaklad.h"

// The input dialog of the quarterly statement of withheld tax advances in its
// older layout: rows 1 to 11 and A to D (RR 01 to 15), dates on rows 01, 07, 08
// (the month's own pay day) and 11; row 04 the total of 01 to 03, row 06 of 04 and
// 05, row 10 of 08 and 09.
class TMZD_PrehladVstForm : public TMZD_PrehladVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_PrehladVstForm(QWidget* pParent = nullptr);
};
