#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QPushButton;
class TSYS_DBCheckBox;
class TSYS_DBDateEdit;
class TMZD_DPNForm;

// "Oprava náhrad pri DPN": the correction of a saved line of the sick-leave form,
// edited in place in the form's line (its kind stays): "Ulož" saves the record
// with its checks, "Zruš" drops the changes.
class TMZD_DPNOpravaForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TMZD_DPNOpravaForm(TMZD_DPNForm& form);

  // Before the dialog is shown, the line in edit: is there any earlier open period
  // of the line's kind, and may "Uzavretý" change.
  void Enter();
  void btnOkClick();
  void btnZrusClick();
  void DBDatum_odExit();
  void DBDatum_doExit();

  bool bFound = false;
  TSYS_DBDateEdit *DBDatum_od = nullptr, *DBDatum_do = nullptr;
  TSYS_DBCheckBox* DBUzavrete = nullptr;
  QPushButton *btnOk = nullptr, *btnZrus = nullptr;

private:
  void NastavUzavrete();
  bool Upravuje() const;
  TMZD_DPNForm& form;
};
