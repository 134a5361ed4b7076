#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of an asset accounting record (class 506): shows a record; the
// routines save records through the record without it.
class TMAJ_UctDoklForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_UctDoklForm();
};
