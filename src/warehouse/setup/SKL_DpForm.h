#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the warehouse's movement kinds (class 705).
class TSKL_DpForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSKL_DpForm();
};
