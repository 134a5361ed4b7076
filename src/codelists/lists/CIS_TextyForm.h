#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the invoice texts (TCIS_TextyZaznam says what a text is).
class TCIS_TextyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_TextyForm();

  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
};
