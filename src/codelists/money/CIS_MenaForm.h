#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a currency (TCIS_MenaZaznam says what a currency is).
class TCIS_MenaForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_MenaForm();
};
