#pragma once
#include "payroll/inputs/MZD_MesacnyVstup.h"

#include <memory>

struct TSYS_ComboColumn;

// A record of irregular incomes (class 935): a contract's income of one payroll month
// apportioned for social insurance, one line per month it is assigned to with each
// fund's assessment base and contributions. The payroll computation writes it as a
// clerk does, so the same checks apply: an employee and a contract are required, a
// line needs its year, month and employee type, a record of a month before the
// payroll month is closed (neither edited nor deleted), and no line is added for a
// contract whose pay is not computed.
class TMZD_NpZaznam : public TMZD_MesacnyVstup {
public:
  static constexpr int nTrieda = 935, nZlozka = 936;
  TMZD_NpZaznam();
  // The record as the computation and the class's form write it.
  static std::unique_ptr<TSYS_Zaznam> Novy();
  // Whether payroll month nMesiac is before the current payroll month.
  static bool Uzavrety(int nMesiac);
  // The record's month is.
  bool Uzavrety() const override;
  // The employee types a line is assigned to, by code.
  static const TSYS_ComboColumn& TypyZamestnanca();

protected:
  // A closed record's edit reports its refusal itself.
  bool FCanEdit(bool bPolozka) override;
  bool FBeforeDelete(int nCislo) override;
  bool FKontrola() override;
  bool FAfterReset() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
};
