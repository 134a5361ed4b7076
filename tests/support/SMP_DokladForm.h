#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

// The record form of the sample module's documents (class 9002), which shows their
// record TSMP_DokladZaznam: a header with date, partner, amount and note, and lines
// with a required text, quantity and price.
// Documents may be copied, their lines not (the base FAcceptPolozka).
class TSMP_DokladForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TSMP_DokladForm();
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
};
