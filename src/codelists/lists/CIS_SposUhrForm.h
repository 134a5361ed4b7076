#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the payment methods.
class TCIS_SposUhrForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_SposUhrForm();

  // The payment method, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
