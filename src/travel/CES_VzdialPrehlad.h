#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the routes, with the import of function 105.
class TCES_VzdialPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaImport = 105;
  TCES_VzdialPrehlad();
};
