#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Pracovný list": issued invoices printed as work sheets, with the VAT rates and
// the template of the working date, whatever the invoice's date.
class TREP_PracListForm : public TREP_DokladForm {
  Q_OBJECT
public:
  TREP_PracListForm();
  bool FRun() override;
  QString FGetExportFileName() override;
  // frx_prac_list with the period of the working year.
  static QString Sablona();
  std::unique_ptr<TSYS_DataSet> Hlavicky();
};
