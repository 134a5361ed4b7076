#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The confirmation dialog of function 135, the VIES check of one partner's VAT
// number; it refuses unless exactly one partner with a VAT number is marked.
class TFNC_KontrolaPlatDPHViesForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_KontrolaPlatDPHViesForm();
  bool FInit(const QList<int>& aSubjekty) override;
};
