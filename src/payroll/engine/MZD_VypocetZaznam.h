#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"

class TSYS_Zaznam;
struct TMZD_VypocetStav;

// The computed pay of one employee in one month (class 931, folder 931, the record
// year the working year), the pay slip: the employee's and his main contract's
// details, the absences, the wage components, the insurance bases and
// contributions summed over his contracts, the tax, the tax bonus, the deductions
// by bucket and the net pay in cash, to the bank account or overpaid. Only the
// payroll computation writes the records, one per employee it computes.
class TMZD_VypocetZaznam {
public:
  static constexpr int nTrieda = 931;
  static TSYS_ZaznamPopis PopisTriedy();
  // Fills the new record zaznam (started by FReset) with the employee computed in stav.
  static void Vypln(TSYS_Zaznam& zaznam, const TMZD_VypocetStav& stav);
};
