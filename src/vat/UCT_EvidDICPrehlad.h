#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The folder window of the VAT identifications (class 60, "Evidencia DIČ"): every
// entry with its partner, ordered by IČ DPH.
class TUCT_EvidDICPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_EvidDICPrehlad();
};
