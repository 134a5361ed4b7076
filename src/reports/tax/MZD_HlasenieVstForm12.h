#pragma once
#include "reports/tax/MZD_HlasenieVstZaklad.h"

// The review form of the annual tax statement of 2012 to 2018: part I rows 0 to
// 10, part II rows 11 and 12, part IV rows A to F (indexes 13 to 18) in two columns;
// row 4 the total of rows 1 to 3, row 7 of rows 4 to 6, and of the difference of
// rows 7 and 8 row 9 what is paid back, row 10 what is to pay.
class TMZD_HlasenieVstForm12 : public TMZD_HlasenieVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_HlasenieVstForm12(QWidget* pParent = nullptr);
};
