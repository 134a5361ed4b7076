#pragma once
#include "assets/cards/MAJ_OdvodenyForm.h"

// The record form of an asset accounting record (class 506): shows a record; the
// routines save records through the record without it.
class TMAJ_UctDoklForm : public TMAJ_OdvodenyForm {
  Q_OBJECT
public:
  TMAJ_UctDoklForm();
};
