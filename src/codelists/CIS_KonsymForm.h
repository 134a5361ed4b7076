#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the constant symbols of payments.
class TCIS_KonsymForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_KonsymForm();

  // The constant symbol, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
