#pragma once
#include "reports/tax/MZD_PrehladMesVstForm19.h"

// The review form of the monthly tax statement from the working year 2024: the
// form of 2019 with line 1a (the month cmbMesiac01a "01" to "12", the year
// edtRok01a and the amount edtSuma01a, part of no total) between rows 1 and 2 and
// the box chkPostup08b "§ 40 ods. 8" beside row 8.
class TMZD_PrehladMesVstForm24 : public TMZD_PrehladMesVstForm19 {
  Q_OBJECT
public:
  explicit TMZD_PrehladMesVstForm24(QWidget* pParent = nullptr);
};
