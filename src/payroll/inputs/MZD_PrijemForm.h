#pragma once
#include "payroll/inputs/MZD_PrijemZaznam.h"
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;

// What the record forms of gross wages (class 925) and standing incomes (926) share:
// the header of the employee, month and contract, the line editor of wage type,
// days, rate, hours, quantity, amount, machine, unit and activity with its
// calculators, and the line grid with the sums of days, hours and amounts. Neither
// starts nor copies a header; their record (TMZD_PrijemZaznam) says what each line
// must meet.
class TMZD_PrijemForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_PrijemForm(const TMZD_PrijemZaznam::TDruh& druh, const char* sNazov, const QString& sTitulok);

  TMZD_PrijemZaznam& Prijem() { return static_cast<TMZD_PrijemZaznam&>(Doklad()); }

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FAfterDeletePolozka() override;
  void VFocusPolozka() override;
  void FormCreate() override;

  // Leaving the days, the hours, the quantity.
  void DBDniExit() { Prijem().DniZadane(); }
  void DBHodinyExit() { Prijem().HodinyZadane(); }
  void DBMnozstvoExit() { Prijem().MnozstvoZadane(); }

  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_ButtonEdit *DBDm_refer = nullptr, *DBStroj_refer = nullptr, *DBUtvar_refer = nullptr, *DBUtvar_nazov = nullptr,
                  *DBOkruh_refer = nullptr, *DBOkruh_nazov = nullptr;
  TSYS_DBCalcEdit *DBDni = nullptr, *DBSadzba = nullptr, *DBHodiny = nullptr, *DBMnozstvo = nullptr, *DBSuma = nullptr;

private:
  // The unit and activity lookups are the user's unless a machine gives them.
  void PovolStrediska(bool bPovolit);
};
