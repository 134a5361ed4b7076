#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the kinds of goods, named on invoice lines; the table holds no column of its own.
class TCIS_DruhTovaruForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_DruhTovaruForm();

  // The kind of goods, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
