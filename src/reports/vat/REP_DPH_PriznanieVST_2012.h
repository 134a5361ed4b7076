#pragma once
#include "reports/vat/REP_DPH_PriznanieVST.h"

// The line dialog of the 2012 form (the VAT returns of 2012 to 2020): lines 01 to
// 38, the bases in the left column and the taxes in the right one.
// Its lines and total are its description, TREP_DPH_PopisVST::Forma2012.
class TREP_DPH_PriznanieVST_2012 : public TREP_DPH_PriznanieVST {
  Q_OBJECT
public:
  explicit TREP_DPH_PriznanieVST_2012(QWidget* pParent = nullptr);

  // The total: line 19 the sum of the taxes and of line 18; the balance of line
  // 19 less the deductions (20, 21, 29, 30) and with the corrections (27, 28) is
  // the own tax liability (31) when positive, else the excess deduction (32); the
  // set-off line 33 is kept between 0 and line 31; line 34 is 31 less 33.
  void R20Change() { Prepocet(); }

  // The result lines 31 and 32 of a supplementary return's first pass.
  Currency &nOld31 = StaraVlastna(), &nOld32 = StaryNadmerny();
};
