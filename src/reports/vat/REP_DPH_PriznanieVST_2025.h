#pragma once
#include "reports/vat/REP_DPH_PriznanieVST.h"

class QScrollArea;

// The line dialog of the form from July 2025: lines 01 to 37 with their lettered
// sub-lines (edit "R9011" is line 01a), the five supply groups in a row per rate,
// in a box that scrolls vertically; the OK button below the box takes the focus
// first, so that Enter accepts at once.
class TREP_DPH_PriznanieVST_2025 : public TREP_DPH_PriznanieVST {
  Q_OBJECT
public:
  explicit TREP_DPH_PriznanieVST_2025(QWidget* pParent = nullptr);

  // The total: line 17 the sum of every tax of the supply groups and of line 16;
  // the balance of line 17 less the deductions (18, 18a, 19, 30, 31) and with the
  // differences and corrections (25, 27, 28, 29) is the own tax liability (32)
  // when positive, else the excess deduction (33); the set-off line 34 is kept
  // between 0 and line 32; line 35 is 32 less 34. The lines "z toho" (20 to 23c)
  // are shown only.
  // (Its description, TREP_DPH_PopisVST::Forma2025.)
  void R18Change() { Prepocet(); }

  // The result lines 32 and 33 of a supplementary return's first pass.
  Currency &nOld32 = StaraVlastna(), &nOld33 = StaryNadmerny();
  QScrollArea* MainScrollBox = nullptr;
};
