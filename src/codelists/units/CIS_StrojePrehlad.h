#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the machines in use in the working year: a machine retired in
// an earlier year is not listed.
class TCIS_StrojePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_StrojePrehlad();

  QString FGetFilter() override;
};
