#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the employees' contracts records (class 924, "Pracovné
// zaradenie"): one row per employee of the working year not removed in it or
// before, with his number of open contracts and the number of his main contract.
// The records come with the employees and go with them: none is created or deleted
// here. Its function 146 imports the IČPV of the contracts from a CSV file.
class TMZD_PracZarPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaImportIcpv = 146;

  TMZD_PracZarPrehlad();
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  QString FGetFilter() override;
  int FGetPanelHeight() override { return 45; }

  // Function 146: the import from the file of its dialog; the function log is shown
  // even after a run without failure.
  void FImportICPV();
};
