#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an asset department (class 503).
class TMAJ_OdboryForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_OdboryForm();
};
