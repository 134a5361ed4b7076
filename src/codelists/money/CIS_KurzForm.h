#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an exchange rate (class 15): the rate of a currency for a day,
// in units of the currency per one euro (per the currency's number of units, shown
// along and not editable). What every saved rate must meet, its record
// (TCIS_KurzZaznam) checks; a refusal puts the focus on the field to correct.
class TCIS_KurzForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_KurzForm();

  void VFocus() override;

private:
  TSYS_DBEdit* DBDatum = nullptr;
};
