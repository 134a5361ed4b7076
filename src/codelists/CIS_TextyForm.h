#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the invoice texts: folder 12 holds the texts printed before
// an invoice's items, folder 13 those after them. One text of each folder may be
// the default of new invoices.
class TCIS_TextyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_TextyForm();

  // The invoice text, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FAfterReset() override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  // A saved default text takes the flag from every other text of its folder.
  bool FAfterUpdate() override;
};
