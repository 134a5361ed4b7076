#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;

// The form of an internal accounting document (class 23), which shows its record
// TUCT_InterneZaznam: a header with code, text, date and note, and free
// double-entry lines, each with a debit and a credit account, their dimensions and
// an amount. Documents and their lines may be copied.
class TUCT_InterneForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TUCT_InterneForm();

  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  void VFocus() override;
  void VFocusPolozka() override;

  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_DBCalcEdit* DBSuma = nullptr;
};
