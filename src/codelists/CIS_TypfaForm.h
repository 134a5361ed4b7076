#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the invoice types.
class TCIS_TypfaForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_TypfaForm();

  // The invoice type, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
