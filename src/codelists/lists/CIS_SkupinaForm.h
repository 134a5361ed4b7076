#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the partner groups; a group may go without a name.
class TCIS_SkupinaForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_SkupinaForm();

  // The partner group, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
