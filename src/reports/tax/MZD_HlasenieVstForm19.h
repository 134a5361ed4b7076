#pragma once
#include "reports/tax/MZD_HlasenieVstZaklad.h"

// The review form of the annual tax statement of 2019 to 2022: part I rows 0 to
// 11, part II rows 12 and 13, part IV rows A to F (indexes 14 to 19) in two columns;
// row 4 the total of rows 1 to 3, row 8 of rows 4 to 7, and of the difference of
// rows 8 and 9 row 10 what is paid back, row 11 what is to pay.
class TMZD_HlasenieVstForm19 : public TMZD_HlasenieVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_HlasenieVstForm19(QWidget* pParent = nullptr);
};
