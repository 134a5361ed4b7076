#pragma once
#include "payroll/inputs/MZD_ZrazkyZaznam.h"
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBEdit;

// The record form of an employee's deductions of a month, monthly or standing
// (TMZD_ZrazkyZaznam says what each is): the employee and the month above, the
// deduction lines below. Headers come from code only, so neither a new record nor a
// copy is started here. Leaving the quantity computes the amount of a piece-rate
// wage type; in the standing form the ordinal of the bank account is open only for
// a wage type paid to a bank account, and leaving it opens the employee's account
// of that deduction.
class TMZD_ZrazkyForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  explicit TMZD_ZrazkyForm(const TMZD_ZrazkyZaznam::TDruh& druh);

  TMZD_ZrazkyZaznam& Zrazky() { return static_cast<TMZD_ZrazkyZaznam&>(Doklad()); }

  void FormCreate() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FRezimPolozka(const QString& sRezim) override;
  void VFocusPolozka() override;

  // Leaving "Množstvo": the amount from the quantity.
  void DBMnozstvoExit();
  // Leaving "Pč": the employee's bank account of the deduction, in its dialog; an
  // ordinal without an account number and a bank is cleared.
  void DBPcExit();

  TSYS_ButtonEdit* DBDm_refer = nullptr;
  TSYS_DBEdit* DBPc = nullptr;

private:
  bool UpravujeRiadok() const;
  // "Pč" on or off by the line's wage type (off, and cleared when bVycistit, without
  // a bank-deduction type).
  void NastavPc(bool bVycistit);
};
