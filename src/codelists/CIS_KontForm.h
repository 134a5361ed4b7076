#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;

// The record form of a posting template (class 17): its type (cost, revenue or
// both) and its lines, each an analytic account with its unit, activity and
// machine. A special template gives every line a fixed amount, an ordinary one
// none; the whole template is checked in the save that writes its lines.
class TCIS_KontForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TCIS_KontForm();

  // The posting template's header, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FAfterReset() override;
  bool FAfterResetPolozka() override;
  bool BeforeCiselnik(const QString& sField) override;
  bool FKontrolaPolozka() override;
  bool FAfterUpdate() override;
  void VFocusPolozka() override;

private:
  bool JeSpecialna() const;
  bool KontrolaAnalytiky();
  // Amounts of the written lines against the kind of template; raises EKolmar on a
  // database error.
  bool KontrolaRiadkov();

  TSYS_ButtonEdit *DBUcet = nullptr, *DBUtvar = nullptr, *DBOkruh = nullptr, *DBStroj = nullptr;
  TSYS_DBCalcEdit* DBSuma = nullptr;
};
