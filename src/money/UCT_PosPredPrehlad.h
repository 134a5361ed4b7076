#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the tax documents of provided advances (class 29). A document
// whose VAT record lies in a closed VAT period, which is posted, or whose advance
// has been drawn from is not deleted; deleting one deletes the VAT record of its
// line and frees its advance for another tax document.
class TUCT_PosPredPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_PosPredPrehlad();

  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;
};
