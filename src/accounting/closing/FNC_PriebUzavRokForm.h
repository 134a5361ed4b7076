#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The window of the interim closing (function 120); it opens only while the annual
// closing of the working year has not started.
class TFNC_PriebUzavRokForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_PriebUzavRokForm();
  bool FInit(const QList<int>& aSubjekty) override;
};
