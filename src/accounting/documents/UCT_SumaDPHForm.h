#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a VAT record (class 26): written only from code, by the
// document line it belongs to; shown, it lets the record be looked at, never saved.
class TUCT_SumaDPHForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_SumaDPHForm();

  // The VAT record, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FKontrola() override;
  bool FAfterReset() override;
};
