#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an advance (class 30). Code writes advances without a window:
// the line that carried the money creates the record, the documents that settle it
// draw from it and a tax document links itself to it. A user types a record only in
// the client's first year (the opening state): it needs its partner, pairing
// symbol, date and type, and a record in the main currency gets the rate 1 and its
// currency amounts equal to the main-currency ones. A foreign record, typed or
// written by code, is refused with a rate or a unit count of 0, which no drawing
// could divide by.
class TUCT_ZalohyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_ZalohyForm();

  void FormCreate() override;
};
