#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the double-entry journal (class 24, folder 23, "Účtovný denník")
// of the working year. Journal lines are made by posting and rewritten only by the
// journal consolidation, so the overview offers neither New nor Delete. It also
// offers the euro conversion of a koruna client (function 115), which the closing
// (accounting/closing, built on the journal) registers in the shared function table.
class TUCT_DennikPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_DennikPrehlad();

  static constexpr int nFunkciaUprava = 51;

  // Function 51, the journal consolidation of the working year (TUCT_UpravaDennika)
  // in one transaction, with the counts of lines before and after in the function
  // log, which is shown also after success.
  void FUpravaDennika();
};
