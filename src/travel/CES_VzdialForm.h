#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a route (TCES_VzdialZaznam says what it is).
class TCES_VzdialForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCES_VzdialForm();
  void VFocus() override;

  TSYS_DBEdit* DBOdchod = nullptr;
};
