#pragma once
#include "money/advances/UCT_PreddavokForm.h"

// The record form of the supplier's tax document for an advance the firm paid
// (class 29): input VAT, its VAT date by the supply and recording dates.
class TUCT_PosPredForm : public TUCT_PreddavokForm {
  Q_OBJECT
public:
  TUCT_PosPredForm();
};
