#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the VAT codes (class 27), ordered by code. The delivered system
// codes cannot be deleted.
class TCIS_KodyDPHPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_KodyDPHPrehlad();

  bool FBeforeDelete(int nCislo) override;
};
