#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLineEdit;

// The dialog of function 144: its warning, its three steps and the password of a
// login still to be made, typed twice. Only an administrator runs the function.
class TFNC_VytvorenieLoginovForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_VytvorenieLoginovForm();
  bool FInit(const QList<int>& aSubjekty) override;
  // The two passwords must agree.
  bool FBeforeOK() override;
  // The password a new user's form asked for, in place of the dialog's.
  void NastavHeslo(const QString& sHeslo);
  QString Heslo() const;

  QLineEdit *edtHeslo = nullptr, *edtKontrola = nullptr;
};
