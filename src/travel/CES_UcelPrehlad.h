#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the purposes of trips, with the import of function 106.
class TCES_UcelPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaImport = 106;
  TCES_UcelPrehlad();
};
