#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;
class QLabel;

// The overview of the records of irregular incomes (class 935, "Nepravidelné
// príjmy"): by default those of the current payroll month, under the payroll
// period's caption; the record refuses the deletion of a closed month's.
class TMZD_NpPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_NpPrehlad();

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  int FGetPanelHeight() override { return 45; }

  QLabel* lblObdobie = nullptr;
  QCheckBox* chkAkt = nullptr;
};
