#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the payroll's reports to the health insurers and to the social insurance
// agency share: the report or the insurer chosen (cmbZostava), the report's kind
// (cmbTyp_Vykazu), who filled it in (edtVyplnil), the button writing the electronic
// file and its note (btnExport, Label1), margins of 5 mm, and the working year's
// payroll configuration and firm rows that a print or a file reads (QMzdy, QFirma).
// Each report lays the controls out itself.
class TREP_MZDVykazForm : public TREP_ParamForm {
  Q_OBJECT
public:
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;

  QComboBox *cmbZostava = nullptr, *cmbTyp_Vykazu = nullptr;
  QLineEdit* edtVyplnil = nullptr;
  QPushButton* btnExport = nullptr;
  QLabel* Label1 = nullptr;

protected:
  // The working year's payroll configuration and firm rows read, and let go.
  void OtvorMzdyFirmu();
  void ZatvorMzdyFirmu();

  std::unique_ptr<TSYS_DataSet> QMzdy, QFirma;
};
