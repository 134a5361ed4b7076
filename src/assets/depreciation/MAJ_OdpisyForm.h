#pragma once
#include "assets/cards/MAJ_OdvodenyForm.h"

// The record form of a card's depreciation in a year (class 507): shows a row; the
// module's functions save rows through the record without it.
class TMAJ_OdpisyForm : public TMAJ_OdvodenyForm {
  Q_OBJECT
public:
  TMAJ_OdpisyForm();
};
