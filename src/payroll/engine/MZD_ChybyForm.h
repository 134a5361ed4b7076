#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a line of the payroll computation's log (class 912,
// "Chyby výpočtu"): its code and name; the computation writes the lines.
class TMZD_ChybyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_ChybyForm();
};
