#pragma once
#include "reports/tax/MZD_HlasenieVstZaklad.h"

// The review form of the annual tax statement of 2010 and 2011: part I rows 1 to
// 10, part II rows 11 and 12, part III (tax withheld) rows 13 to 17, part IV rows A
// to H (indexes 18 to 25) in two columns; row 4 the total of rows 1 to 3, row 7 of
// rows 4 to 6.
class TMZD_HlasenieVstForm10 : public TMZD_HlasenieVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_HlasenieVstForm10(QWidget* pParent = nullptr);
};
