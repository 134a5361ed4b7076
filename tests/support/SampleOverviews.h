#pragma once
#include "system/ui/SYS_PrehladGridForm.h"

// The overviews of the sample module, registered under their class names.
class TSMP_PartnerPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSMP_PartnerPrehlad();
};

// An overview whose design SELECT names a table no database has: its list never opens.
class TSMP_ChybnyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSMP_ChybnyPrehlad();
};
