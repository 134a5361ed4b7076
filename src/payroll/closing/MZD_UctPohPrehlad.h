#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;
class QLabel;

// The payroll posting records of the working year (class 923, "Účtovné pohyby
// miezd"), by internal number: by default those dated in the last closed payroll
// month and later. The month closing writes them and the framework's posting
// functions post and reverse them; nobody types one in.
class TMZD_UctPohPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_UctPohPrehlad();

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  int FGetPanelHeight() override { return 45; }
  void chkAktClick();

  // The first month listed while chkAkt is ticked: the month before payroll month
  // nMesiac, at least 1 (payroll month 13 gives December).
  static int PrvyMesiac(int nMesiac);

  QLabel* lblObdobie = nullptr;
  QCheckBox* chkAkt = nullptr;
};
