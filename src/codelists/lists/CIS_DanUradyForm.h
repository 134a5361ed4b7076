#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the tax offices.
class TCIS_DanUradyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_DanUradyForm();

  // The tax office, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
