#pragma once
#include "reports/vat/REP_DPH_PriznanieVST.h"

// The line dialog of the 2007 form (the VAT returns before 2010): lines 01 to 36,
// with the advance payment of the period (line 26) typed by the user and the own
// liability and the excess deduction adjusted by it (lines 28 and 30) computed.
// Its lines and total are its description, TREP_DPH_PopisVST::Forma2007.
class TREP_DPH_PriznanieVST_2007 : public TREP_DPH_PriznanieVST {
  Q_OBJECT
public:
  explicit TREP_DPH_PriznanieVST_2007(QWidget* pParent = nullptr);

  // The total: line 17 the sum of the taxes and of line 16; the balance of line 17
  // less the deductions (18, 19, 24, 25) is the own tax liability (27) when
  // positive, else the excess deduction (29). With an advance (26) the liability
  // less the advance (28, not below 0) is what remains to pay, and the excess plus
  // the advance (30, not below 0) what is to be refunded. The set-off line 31 is
  // kept between 0 and line 27; line 32 is what remains to pay less 31.
  void R20Change() { Prepocet(); }

  // The result lines 27 and 29 of a supplementary return's first pass.
  Currency &nOld27 = StaraVlastna(), &nOld29 = StaryNadmerny();
};
