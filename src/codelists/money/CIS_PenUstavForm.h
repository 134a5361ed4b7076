#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a bank (class 10): its code, which takes part in the IBAN of
// an account at the bank, its name, SWIFT code and a note.
class TCIS_PenUstavForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_PenUstavForm();

  // The bank, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

};
