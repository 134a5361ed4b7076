#pragma once
#include "codelists/lists/CIS_KodNazovForm.h"

// The record form of the constant symbols of payments.
class TCIS_KonsymForm : public TCIS_KodNazovForm {
  Q_OBJECT
public:
  TCIS_KonsymForm();

  // The constant symbol, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
