#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class QLineEdit;
class TSYS_UzivateliaZaznam;

// The record form of a user (TSYS_UzivateliaZaznam says what a user is). A new
// user's password is typed twice here and handed to the record for its login; the
// login's states are shown, never edited.
class TSYS_UzivateliaForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSYS_UzivateliaForm();

  QLineEdit *edtHeslo = nullptr, *edtKontrola = nullptr;
  TSYS_DBEdit* DBLogin = nullptr;

protected:
  bool FKontrola() override;
  bool FRezim(const QString& sRezim) override;
  bool FAfterReset() override;
  void VFocus() override;

private:
  TSYS_UzivateliaZaznam& Uzivatel();
};
