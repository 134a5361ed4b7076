#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The advances folder (class 30): every advance with its partner, its source line,
// what has been drawn and its tax document. Records are added and deleted by hand
// only in the client's first year (the opening state).
class TUCT_ZalohyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_ZalohyPrehlad();
  bool FRetrieve(const QString& sFilter, bool bPred) override;
};
