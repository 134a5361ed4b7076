#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the sample document kind (class 9400): the columns its record's
// description lists; the documents post by the rule their class registers.
class TSMP_VydavokPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSMP_VydavokPrehlad();
};
