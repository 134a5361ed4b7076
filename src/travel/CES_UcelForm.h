#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a purpose of trips (class 402): its number, short
// description and the full text a travel order takes when the purpose is chosen.
class TCES_UcelForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCES_UcelForm();
  void VFocus() override;

  // The purpose, as its record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();
};
