#pragma once
#include "codelists/lists/CIS_KodNazovForm.h"

// The record form of the invoice types.
class TCIS_TypfaForm : public TCIS_KodNazovForm {
  Q_OBJECT
public:
  TCIS_TypfaForm();

  // The invoice type, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
