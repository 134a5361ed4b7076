#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;

// "Oznámenie pre zrážkovú daň": the employer's notice to the tax authority of the
// income tax withheld at source from the pay of one month, for the whole firm,
// printed over the picture of the official form.
class TREP_MZDOznZrazForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDOznZrazForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  QComboBox* cmbO_Mesiac = nullptr;
  QLineEdit *edtO_Vypracoval = nullptr, *edtO_Druh = nullptr;
  QDateEdit* edtO_Datum = nullptr;

  // The withheld tax of the last print, kept with the dialog.
  std::unique_ptr<TSYS_DataSet> qMain;
};
