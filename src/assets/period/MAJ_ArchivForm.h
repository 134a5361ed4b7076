#pragma once
#include "assets/cards/MAJ_OdvodenyForm.h"

// The record form of a card's archive copy (class 509): shows a copy; the monthly
// closing saves copies through the record without it.
class TMAJ_ArchivForm : public TMAJ_OdvodenyForm {
  Q_OBJECT
public:
  TMAJ_ArchivForm();
};
