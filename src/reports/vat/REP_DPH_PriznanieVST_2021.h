#pragma once
#include "reports/vat/REP_DPH_PriznanieVST.h"

// The line dialog of the 2021 form (the VAT returns of 2021 to June 2025): lines
// 01 to 37 in the geometry of the 2012 dialog.
// Its lines and total are its description, TREP_DPH_PopisVST::Forma2021.
class TREP_DPH_PriznanieVST_2021 : public TREP_DPH_PriznanieVST {
  Q_OBJECT
public:
  explicit TREP_DPH_PriznanieVST_2021(QWidget* pParent = nullptr);

  // The total: line 17 the sum of the taxes and of line 16; the balance of line 17
  // less the deductions (18, 19, 30, 31) and with the differences and corrections
  // (25, 27, 28, 29) is the own tax liability (32) when positive, else the excess
  // deduction (33); the set-off line 34 is kept between 0 and line 32; line 35 is
  // 32 less 34.
  void R18Change() { Prepocet(); }

  // The result lines 32 and 33 of a supplementary return's first pass.
  Currency &nOld32 = StaraVlastna(), &nOld33 = StaryNadmerny();
};
