#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an EC sales list row (class 47). The rows are written only by
// the list's function: a user may look at a row, never create, copy or save one.
class TUCT_SuhrnnyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_SuhrnnyForm();
  void FormCreate() override;
  // A shown save is refused; saves by code pass.
  bool FKontrola() override;
};
