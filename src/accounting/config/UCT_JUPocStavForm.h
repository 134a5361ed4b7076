#pragma once
#include "system/ui/forms/SYS_KonfigForm.h"

// The card of the single-entry opening state of the working year
// (TUCT_JUPocStavZaznam): the assets and the liabilities, each item with its line
// of the statement of assets and liabilities, and their difference (line 21), which
// follows as soon as an item is left. Once the year's money journal has a line, a
// change is asked about first.
class TUCT_JUPocStavForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TUCT_JUPocStavForm();
  bool FCanEdit() override;
};
