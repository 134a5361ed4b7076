#pragma once
#include "reports/vat/REP_DPH_PriznanieVST.h"

// The line dialog of the 2010 form (the VAT returns of 2010 and 2011): lines 01 to
// 37, with the own liability and the excess deduction adjusted by an advance
// payment (lines 29 and 31) typed by the user.
// Its lines and total are its description, TREP_DPH_PopisVST::Forma2010.
class TREP_DPH_PriznanieVST_2010 : public TREP_DPH_PriznanieVST {
  Q_OBJECT
public:
  explicit TREP_DPH_PriznanieVST_2010(QWidget* pParent = nullptr);

  // The total: line 19 the sum of the taxes and of line 18; the balance of line 19
  // less the deductions (20, 21, 26, 27) is the own tax liability (28) when
  // positive, else the excess deduction (30); the set-off line 32 is kept between 0
  // and line 28; line 33 is the adjusted liability (29), when one is typed, or else
  // line 28, less 32. Line 31 takes no part.
  void R20Change() { Prepocet(); }

  // The result lines 28 and 30 of a supplementary return's first pass.
  Currency &nOld28 = StaraVlastna(), &nOld30 = StaryNadmerny();
};
