#pragma once
#include "reports/lists/REP_ZoznamForm.h"

class QCheckBox;

// "Účtovný rozvrh": the chart of accounts, or only its used accounts: every synthetic
// account and each other account with a balance row of the working year.
class TREP_RozvrhForm : public TREP_ZoznamForm {
  Q_OBJECT
public:
  TREP_RozvrhForm();
  std::unique_ptr<TSYS_DataSet> Data() override;

  QCheckBox* chkPouzite = nullptr;

protected:
  void Premenne(TSYS_Report& report) override;
};
