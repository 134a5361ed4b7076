#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the posting templates (class 17), ordered by code, with the type
// as its text and the account, unit and activity of each template's first line.
class TCIS_KontPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_KontPrehlad();
};
