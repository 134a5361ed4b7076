#pragma once
#include "assets/cards/MAJ_KlasifikaciaForm.h"

// The record form of a building classification code (class 502).
class TMAJ_StavbyForm : public TMAJ_KlasifikaciaForm {
  Q_OBJECT
public:
  TMAJ_StavbyForm();
};
