#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a card's archive copy (class 509): shows a copy; the monthly
// closing saves copies through the record without it.
class TMAJ_ArchivForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_ArchivForm();
};
