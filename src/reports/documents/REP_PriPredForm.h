#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Doklad o prijatom preddavku": the tax documents of received advance payments,
// addressed to the partner as its record stands now.
class TREP_PriPredForm : public TREP_DokladForm {
  Q_OBJECT
public:
  static constexpr int nTriedaDokladov = 28;
  TREP_PriPredForm();
  bool FRun() override;
  QString FGetExportFileName() override;
  std::unique_ptr<TSYS_DataSet> Hlavicky(), Riadky();
};
