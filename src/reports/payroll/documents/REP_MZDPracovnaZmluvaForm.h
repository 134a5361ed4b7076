#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTextEdit;

// The employment contract of the current employee, printed over the pictures of its
// form: the terms are typed here each time (or come back from the saved parameters),
// the employee's identity from his master record, the employer from the firm of the
// working year. Behind the contract a two-page addendum may print, or instead a
// separate addendum alone whose body is the rich text written in this dialog.
class TREP_MZDPracovnaZmluvaForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDPracovnaZmluvaForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FSaveParams() override { return true; }
  bool FRun() override;
  // Opens the larger rich-text editor on the addendum's body; its text comes back
  // when it closes.
  void RTFTextEditorDblClick();

  // The text edit or date edit of a control name ("edtPraca").

  QLabel* lblZamestnanec = nullptr;
  QRadioButton* rbtDobaUrcita = nullptr;
  QRadioButton* rbtDobaNeurcita = nullptr;
  QCheckBox* chkDodatok = nullptr;
  QCheckBox* chkSamostatnyDodatok = nullptr;
  QCheckBox* chkTlacitRC = nullptr;
  QTextEdit* RTFTextEditor = nullptr;

private:
  std::unique_ptr<TSYS_DataSet> QData;
};
