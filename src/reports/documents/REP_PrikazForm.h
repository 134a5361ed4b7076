#pragma once
#include "reports/documents/REP_DokladForm.h"

class QButtonGroup;

// "Príkaz na úhradu": payment orders, a row per order line, by IBAN or in the old
// account format; the payroll's orders with the lines per page and the constant
// symbols of the year's payroll configuration.
class TREP_PrikazForm : public TREP_DokladForm {
  Q_OBJECT
public:
  static constexpr int nZlozkaMzdovych = 935;
  TREP_PrikazForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;
  std::unique_ptr<TSYS_DataSet> Riadky();
  // POCET and KONST: lines per page and whether the lines print constant symbols.
  std::pair<int, int> PocetAKonst() const;

  QButtonGroup *rbTyp = nullptr, *rbTlacit = nullptr;
  QCheckBox* chkNazovPrijemcu = nullptr;
};
