#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCheckBox;
class TCIS_UtvarZaznam;

// The record form of an organisational unit (TCIS_UtvarZaznam says what it is).
class TCIS_UtvarForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TCIS_UtvarForm();

  TSYS_DBCheckBox* DBSklad = nullptr;
  TSYS_ButtonEdit *DBUcetMD = nullptr, *DBUcetDAL = nullptr, *DBOkruh = nullptr;

  bool FAfterCommit() override;
  bool FRezim(const QString& sRezim) override;
  void VFocusPolozka() override;
  // The warehouse check box: the surcharge accounts belong to warehouse units only.
  void DBSkladClick();

private:
  void NastavUcty(bool bPovolene);
  TCIS_UtvarZaznam& Utvar();
};
