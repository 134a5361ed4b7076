#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a kind of income or expense (TUCT_JUDruhyPVZaznam): code, name,
// the direction shown only, the VAT role, the statement line, the tax section,
// whether it counts into the tax base, the expense class of the tax return and the
// years of validity. Its overview (TUCT_JUDruhyPVPrehlad) lists the folder's kinds of
// every validity by code.
class TUCT_JUDruhyPVForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_JUDruhyPVForm();
};
