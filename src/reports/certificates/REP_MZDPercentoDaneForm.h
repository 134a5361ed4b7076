#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The employee's declaration of the 2 % (3 %) share of his tax of the year before
// for a recipient, on a record of the annual tax settlements: his answers kept with
// him and offered again, the tax authority's XML V2Pv25 written and handed to the
// e-filing client. It prints nothing.
class TREP_MZDPercentoDaneForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDPercentoDaneForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void btnExportClick() { ExportV2P(); }
  // Stores the answers, writes the file and hands it on; a failure is reported.
  void ExportV2P();

  QLabel* lblZamestnanec = nullptr;
  QCheckBox *chk3 = nullptr, *chkSuhlas = nullptr, *chkPar50aa = nullptr;
  QLineEdit *edtICO = nullptr, *edtObchodneMeno1 = nullptr, *edtObchodneMeno2 = nullptr;
  QLineEdit *edtRodicARC = nullptr, *edtRodicAPriezvisko = nullptr, *edtRodicAMeno = nullptr;
  QLineEdit *edtRodicBRC = nullptr, *edtRodicBPriezvisko = nullptr, *edtRodicBMeno = nullptr;
  QLineEdit *edtPriezvisko = nullptr, *edtMeno = nullptr, *edtTitul = nullptr, *edtObchodne = nullptr,
            *edtForma = nullptr;
  QLineEdit* edtVypracoval = nullptr;
  QDateEdit* edtDna = nullptr;
  QPushButton* btnExport = nullptr;
  // The employee of the settlement the dialog was opened on.
  int nPracovnik = 0;
};
