#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;
class QLabel;

// The sick leave and absences of the employees (class 909) under the payroll
// period: by default those of the payroll month and of employees with a contract
// not ended before it.
class TMZD_DPNPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_DPNPrehlad();

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  int FGetPanelHeight() override { return 45; }
  void chkAktClick();

  QLabel* lblObdobie = nullptr;
  QCheckBox *chkAkt = nullptr, *chkNeukoncene = nullptr;
};
