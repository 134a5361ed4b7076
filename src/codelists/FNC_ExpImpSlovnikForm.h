#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The dialog of function 143: export of the dictionary's translations into one
// language (JAZYK) to the file SUBOR, or their import from it; SMER "E" exports,
// "I" imports.
class TFNC_ExpImpSlovnikForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_ExpImpSlovnikForm();
  bool FInit(const QList<int>& aSubjekty) override;
  void btnSuborClick();
};
