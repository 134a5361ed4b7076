#pragma once
#include "system/ui/forms/SYS_KonfigForm.h"

// The per-year card of the sample module: one row of ksz.smp_konfig per year
// (class 9005, type "K", folder 9005), with a text and a limit.
class TSMP_KonfigForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TSMP_KonfigForm();
};

