#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

// The form of the sample document kind (class 9400), which shows its record
// TSMP_VydavokZaznam; its editors and line grid follow the record's description,
// as does the class's overview TSMP_VydavokPrehlad, registered with it.
class TSMP_VydavokForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TSMP_VydavokForm();
};
