#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of internal accounting documents (class 23, "Interné doklady"):
// posting turns every line of a document into one journal line as entered.
class TUCT_InternePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_InternePrehlad();

  bool FUctujDoklad(int nCislo) override;
};
