#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a payment record (class 33): written only from code, by the
// paying document line; a save from the shown form is refused. A record needs its
// paying document and line, the partner, the pairing symbol, the payment date and
// the currency.
class TUCT_UhradyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_UhradyForm();

  // The payment record, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FKontrola() override;
};
