#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the material groups (class 701).
class TSKL_SkpmatForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSKL_SkpmatForm();
};
