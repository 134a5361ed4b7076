#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The lines of the payroll computation's log (class 912, "Chyby výpočtu") by code:
// the code, the name and the employee's record.
class TMZD_ChybyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_ChybyPrehlad();
};
