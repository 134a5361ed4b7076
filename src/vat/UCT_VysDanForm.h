#pragma once
#include "vat/UCT_VstDanForm.h"

// The record form of an output VAT document (class 40, folder 41): the input VAT
// document's twin, with output VAT codes, output VAT records and no deduction code.
class TUCT_VysDanForm : public TUCT_VstDanForm {
  Q_OBJECT
public:
  TUCT_VysDanForm();
};
