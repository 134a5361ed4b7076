#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_DBEdit;

// The record form of an employee's bank accounts (class 929; TMZD_UctyZaznam says
// what they are): the employee above, an account per line below, its code shown but
// not typed. Records and lines come from code (the employee's save, the bank-account
// dialog); here an account's data are changed and a line is deleted.
class TMZD_UctyForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_UctyForm();

  void FormCreate() override;
  void VFocusPolozka() override;

  TSYS_DBEdit *DBCislo_uctu = nullptr, *DBIban = nullptr;
};
