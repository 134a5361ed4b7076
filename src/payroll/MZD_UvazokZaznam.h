#pragma once
#include "system/data/SYS_ZaznamPopis.h"

class TSYS_Zaznam;
struct TMZD_VypocetStav;

// The computed pay of one contract in one month (class 930, folder 930, the record
// year the working year): a snapshot of the contract and its wage data, the days,
// hours and vacation of the month, the bases of average earnings, the manual fund
// switches, the social-insurance data and every fund's bases and contributions.
// Only the payroll computation writes the records, one per contract it computes.
class TMZD_UvazokZaznam {
public:
  static constexpr int nTrieda = 930;
  static TSYS_ZaznamPopis PopisTriedy();
  // Fills the new record zaznam (started by FReset) with the contract computed in
  // stav: its values from the contract list and what the computation gave.
  static void Vypln(TSYS_Zaznam& zaznam, const TMZD_VypocetStav& stav);
};
