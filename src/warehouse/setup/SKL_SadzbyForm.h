#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the warehouse's VAT rates (class 700).
class TSKL_SadzbyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSKL_SadzbyForm();
};
