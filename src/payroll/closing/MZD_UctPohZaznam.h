#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A payroll posting record (class 923, folder 923): one amount of a payroll month
// from its debit to its credit account, with the employee and the unit, activity and
// machine it is posted to (0: none), dated the month's last day; item is its number
// among one employee's records of one month closing. Only the month closing and its
// cancellation write the records; a save from the shown window is refused. Posted as
// one journal line with the same dimensions and employee on both sides.
class TMZD_UctPohZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 923;
  static TSYS_ZaznamPopis PopisTriedy();
  TMZD_UctPohZaznam() { Popis = PopisTriedy(); }

protected:
  bool FKontrola() override;
};
