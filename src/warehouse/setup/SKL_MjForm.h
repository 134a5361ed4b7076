#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the warehouse's units of measure (class 702): the short name
// that cards and documents show, and the full name.
class TSKL_MjForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSKL_MjForm();

  // The unit, as its record, the form and the overview read it.
  static TSYS_ZaznamPopis Popis();
};
