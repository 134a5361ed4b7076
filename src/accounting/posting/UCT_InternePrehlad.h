#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <memory>

// The overview of internal accounting documents (class 23, "Interné doklady"):
// posting turns every line of a document into one journal line as entered.
class TUCT_InternePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_InternePrehlad();

  bool FUctujDoklad(int nCislo) override;

private:
  // The hidden document form posting reads the documents through: built at the first
  // document and loaded again for each one, as a run posts many.
  std::unique_ptr<TSYS_SubjektForm> pDoklad;
};
