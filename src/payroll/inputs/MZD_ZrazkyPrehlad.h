#pragma once
#include "payroll/inputs/MZD_ZrazkyZaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;
class QLabel;

// The list of one kind of deductions (monthly or standing) of the working year's
// employees not removed in it or before, by personal number, under the payroll
// period's caption: by default only the payroll month's headers of employees with a
// contract not ended before it; each check box widens the list. Headers are made
// by code only, so neither a new record nor a deletion is started here.
class TMZD_ZrazkyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  explicit TMZD_ZrazkyPrehlad(const TMZD_ZrazkyZaznam::TDruh& druh);

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  int FGetPanelHeight() override { return 45; }
  // Either check box: the list again, while the window shows it.
  void chkAktClick();

  QLabel* lblObdobie = nullptr;
  QCheckBox *chkAkt = nullptr, *chkNeukoncene = nullptr;
};
