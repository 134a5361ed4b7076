#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the customs tariff entries, named on invoice lines.
class TCIS_ColnySadzobnikForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_ColnySadzobnikForm();

  // The customs tariff item, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
