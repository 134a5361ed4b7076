#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QLabel;

// The children records of the employees of the working year (class 904) under the
// payroll period.
class TMZD_DetiPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_DetiPrehlad();

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  int FGetPanelHeight() override { return 45; }

  QLabel* lblObdobie = nullptr;
};
