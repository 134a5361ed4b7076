#pragma once
#include "reports/insurance/REP_MZDHromRegListFOForm.h"

// "Hromadný registračý list FO" in the agency's older schema of 2013: the same
// dialog with the rows, code lists and file of that version. The rows keep what
// the user types; the employee's contract is not loaded and no rows are generated.
class TREP_MZDHromRegListFOForm_old : public TREP_MZDHromRegListFOForm {
  Q_OBJECT
public:
  TREP_MZDHromRegListFOForm_old();
  void ExportRLZEC2013() { Export(); }
};
