#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the business partners (class 11), ordered by code. A row is red
// exactly when one of its check-state pairs says "checked, invalid". It runs the
// partners' functions: the exchange-file export and import, the checks against the
// tax authority's VAT-payer lists and the VIES check of one partner.
class TCIS_ObparPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_ObparPrehlad();

  static constexpr int nFunkciaKontrolaDPH = 131;
  static constexpr int nFunkciaExpImp = 134;
  static constexpr int nFunkciaVies = 135;
  static constexpr int nFunkciaKontrolaUctov = 147;

  // The row style of list row nRow.
  TGridRowStyle StylRiadku(int nRow) const;
};
