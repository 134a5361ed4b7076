#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"

// A line of the last payroll computation's log (class 912, folder 912): the
// employee, the line's number within the contract computed, the amounts it reports
// as deducted and not deducted, a short title and the description of the problem.
// Only the computation writes and deletes the lines.
class TMZD_ChybaZaznam {
public:
  static constexpr int nTrieda = 912;
  static TSYS_ZaznamPopis PopisTriedy();
  // Its overview: the lines by code, showing the code, name and employee.
  static TSYS_ZaznamPopis PopisPrehladu();
};
