#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the asset accounting records, by internal number: posted and
// reversed by the framework's posting functions, never typed in nor deleted here.
class TMAJ_UctDoklPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_UctDoklPrehlad();
};
