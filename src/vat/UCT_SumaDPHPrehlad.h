#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The VAT records folder (class 26): every VAT record with its document. Records
// are made and removed only through their documents, so the list offers neither
// New nor Delete. Its functions close the open VAT period (46) and cancel the last
// closing (109).
class TUCT_SumaDPHPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_SumaDPHPrehlad();
  // The records are found and ordered by their document's number.
  QString FGetDataField() override { return QStringLiteral("prv_doklad_refer"); }

  // Function 46 on the period and the payer switch of its dialog.
  void FUzavierkaDPH();
  // Function 109 on the period of its dialog.
  void FZrusenieUzavierkyDPH();
};
