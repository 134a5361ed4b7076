#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The VAT records folder (class 26): every VAT record with its document. Records
// are made and removed only through their documents, so the list offers neither
// New nor Delete.
class TUCT_SumaDPHPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_SumaDPHPrehlad();
  // The records are found and ordered by their document's number.
  QString FGetDataField() override { return QStringLiteral("prv_doklad_refer"); }
};
