#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QTextEdit;

// The termination by agreement of the current employee: a letter whose body is the
// rich text written here, with the employer's and the employee's data and the legal
// ground of the termination around it; the ground and the body may be saved as the
// standard letter.
class TREP_MZDVypovedForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDVypovedForm();
  // The ground's default, before the saved values come back.
  void FormCreate() override;
  bool FInit(int npTrieda, int npZlozka) override;
  bool FSaveParams() override { return true; }
  bool FRun() override;
  // Opens the larger rich-text editor on the letter's body.
  void RTFTextEditorDblClick();


  QLabel* lblZamestnanec = nullptr;
  QCheckBox* chkTlacitRC = nullptr;
  QTextEdit* RTFTextEditor = nullptr;

private:
  std::unique_ptr<TSYS_DataSet> QData;
};
