#pragma once
#include "reports/lists/REP_ZoznamForm.h"

class QRadioButton;

// "Zoznam obchodných partnerov": the business partners in the order chosen, narrowed
// by the launcher's filter; by the short name the list prints the short name.
class TREP_ZoznamPartnerovForm : public TREP_ZoznamForm {
  Q_OBJECT
public:
  TREP_ZoznamPartnerovForm();
  std::unique_ptr<TSYS_DataSet> Data() override;
  void VFocus() override;
  // "Zoznam obchodných partnerov podľa " and the chosen order's caption.
  QString Title() const;

  QRadioButton *T1 = nullptr, *T2 = nullptr, *T3 = nullptr, *T4 = nullptr, *T5 = nullptr, *T6 = nullptr;

protected:
  void Premenne(TSYS_Report& report) override;
};
