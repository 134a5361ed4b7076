#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an activity, the analytic dimension okruh of postings.
class TCIS_OkruhForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_OkruhForm();

  // The activity, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
