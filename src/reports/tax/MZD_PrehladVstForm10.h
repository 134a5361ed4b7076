#pragma once
#include "reports/tax/MZD_PrehladVstZaklad.h"

// The input dialog of the quarterly statement of withheld tax advances from 2010:
// rows 1 to 13 and A to H (RR 01 to 21) in the sections "I. časť - Preddavky na
// daň" (rows 1 to 8), "II. časť - Daň vyberaná zrážkou" (9 to 13) and "III. časť -
// Rekapitulácia" (A to H); dates on rows 01, 08, 09 (the month's own pay day) and
// 13; row 04 the total of 01 to 03, row 07 of 04 to 06, row 12 of 09 to 11.
class TMZD_PrehladVstForm10 : public TMZD_PrehladVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_PrehladVstForm10(QWidget* pParent = nullptr);
};
