#pragma once
#include "codelists/FNC_ExpImpSuborForm.h"

// The dialog of function 134: export of the marked partners or import, into or
// from the file SUBOR, in the FORMAT "XML" or "CSV"; SMER "E" exports, "I" imports.
// Choosing a format turns the file's extension to it.
class TFNC_ExpImpPartnerForm : public TFNC_ExpImpSuborForm {
  Q_OBJECT
public:
  TFNC_ExpImpPartnerForm();
  bool FInit(const QList<int>& aSubjekty) override;

protected:
  QString Pripona() const override;

private:
  void FormatZmeneny();
};
