#pragma once
#include "reports/tax/MZD_HlasenieVstZaklad.h"

// The review form of the annual tax statement from 2023: the form of 2019 with
// the row "1a." (index 99) beside row 1, part of row 4.
class TMZD_HlasenieVstForm23 : public TMZD_HlasenieVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_HlasenieVstForm23(QWidget* pParent = nullptr);
};
