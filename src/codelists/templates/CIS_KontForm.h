#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;

// The record form of a posting template (TCIS_KontZaznam says what it is).
class TCIS_KontForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TCIS_KontForm();

  bool BeforeCiselnik(const QString& sField) override;
  void VFocusPolozka() override;

private:
  TSYS_ButtonEdit *DBUcet = nullptr, *DBUtvar = nullptr, *DBOkruh = nullptr, *DBStroj = nullptr;
  TSYS_DBCalcEdit* DBSuma = nullptr;
};
