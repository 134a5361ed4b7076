#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an insurer: a health insurer (bZdravotna) or a supplementary
// pension insurer, with what the payroll's payment orders pay it to.
class TMZD_PoistovnaForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  explicit TMZD_PoistovnaForm(bool bZdravotna);
};
