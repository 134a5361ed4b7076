#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a VAT record (TUCT_SumaDPHZaznam): written only from code, by
// the document line it belongs to; shown, it lets the record be looked at, never saved.
class TUCT_SumaDPHForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_SumaDPHForm();
};
