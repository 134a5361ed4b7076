#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The parameter dialog of the sample function 9002: the amount SUMA added to the
// credit, 50 by default; OK refuses an amount that is not above zero.
class TSMP_KreditParamForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TSMP_KreditParamForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
};
