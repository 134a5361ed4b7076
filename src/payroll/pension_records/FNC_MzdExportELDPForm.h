#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The confirmation of function 133 ("Export ELDP do XML") with the number of the
// marked sheets; without a marked sheet the function does not start.
class TFNC_MzdExportELDPForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdExportELDPForm();
  bool FInit(const QList<int>& aSubjekty) override;

  QLabel* lblPocet = nullptr;
};
