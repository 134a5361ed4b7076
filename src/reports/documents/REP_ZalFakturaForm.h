#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Zálohová faktúra": the advance invoices with their PAY by square code.
class TREP_ZalFakturaForm : public TREP_DokladForm {
  Q_OBJECT
public:
  static constexpr int nTriedaFaktur = 34;
  TREP_ZalFakturaForm();
  bool FRun() override;
  QString FGetExportFileName() override;
  QCheckBox* chkQRKod = nullptr;
};
