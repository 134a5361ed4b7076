#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a payment record (TUCT_UhradyZaznam): written only from code,
// by the paying document line; a save from the shown form is refused. What a save
// does to the paid document the record does.
class TUCT_UhradyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_UhradyForm();
};
