#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// A record form of the exchange-rate list (ksz.kurzovy_listok) for tests run before
// the rate list's own class is in the catalogue: a currency, a day and a rate.
class TSMP_KurzForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSMP_KurzForm();
};
