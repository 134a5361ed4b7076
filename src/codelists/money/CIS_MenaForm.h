#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a currency (class 14): its code of at most three characters,
// its name, country and the number of units a rate is quoted for.
class TCIS_MenaForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_MenaForm();

  // The currency, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FAfterReset() override;
  bool FKontrola() override;

private:
  TSYS_DBEdit* DBMnozstvo = nullptr;
};
