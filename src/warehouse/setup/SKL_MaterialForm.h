#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the material master cards (class 704).
class TSKL_MaterialForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSKL_MaterialForm();
};
