#pragma once
#include "money/advances/UCT_PreddavokForm.h"

// The record form of the firm's own tax document for an advance it received
// (class 28): output VAT on the date the advance came in.
class TUCT_PrijPredForm : public TUCT_PreddavokForm {
  Q_OBJECT
public:
  TUCT_PrijPredForm();
};
