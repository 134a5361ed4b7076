#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a tax depreciation group (class 500).
class TMAJ_SadzbyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_SadzbyForm();
};
