#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_DBEdit;

// The record form of irregular incomes (class 935): the employee's contract and
// payroll month above, below one line per month the income is assigned to, with
// each fund's assessment base and the employee's and employer's contributions.
// What a record and its lines must meet, and that a record of a closed month is
// read-only, its record (TMZD_NpZaznam) says; a record is entered anew, never
// copied.
class TMZD_NpForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_NpForm();
  void FormCreate() override;
  void VFocusPolozka() override;

private:
  TSYS_DBEdit* DBRok = nullptr;
};
