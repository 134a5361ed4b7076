#pragma once
#include "codelists/FNC_ExpImpSuborForm.h"

// The dialog of function 143: export of the dictionary's translations into one
// language (JAZYK) to the file SUBOR, or their import from it; SMER "E" exports,
// "I" imports.
class TFNC_ExpImpSlovnikForm : public TFNC_ExpImpSuborForm {
  Q_OBJECT
public:
  TFNC_ExpImpSlovnikForm();
  bool FInit(const QList<int>& aSubjekty) override;
};
