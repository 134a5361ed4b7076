#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the posting rules of the warehouse (class 703).
class TSKL_UctpohForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSKL_UctpohForm();
};
