#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;
class QLabel;

// An overview of the employees' inputs of a payroll month, found by personal
// number, under the caption of the payroll period (lblObdobie): ticked boxes above
// the list, which its FGetFilter reads, keep it to the payroll month (chkAkt) and,
// where the overview has the box, to the contracts not ended before it
// (chkNeukoncene); each is a framework filter box.
class TMZD_MesacnyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  int FGetPanelHeight() override { return 45; }

  QLabel* lblObdobie = nullptr;
  QCheckBox *chkAkt = nullptr, *chkNeukoncene = nullptr;

protected:
  // The caption at height nObdobieY of the panel.
  explicit TMZD_MesacnyPrehlad(int nObdobieY);
};
