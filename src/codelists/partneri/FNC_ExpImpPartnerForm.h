#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The dialog of function 134: export of the marked partners or import, into or
// from the file SUBOR, in the FORMAT "XML" or "CSV"; SMER "E" exports, "I" imports.
// Choosing a format turns the file's extension to it.
class TFNC_ExpImpPartnerForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_ExpImpPartnerForm();
  bool FInit(const QList<int>& aSubjekty) override;
  void btnSuborClick();

private:
  void FormatZmeneny();
  QString sFilter;
};
