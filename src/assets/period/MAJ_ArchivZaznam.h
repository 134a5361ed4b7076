#pragma once
#include "assets/cards/MAJ_OdvodenyZaznam.h"

// A card as it stood at the closing of an asset month (class 509): written by the
// monthly closing, one copy per card, year and month.
class TMAJ_ArchivZaznam : public TMAJ_OdvodenyZaznam {
public:
  static constexpr int nTrieda = 509;
  TMAJ_ArchivZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
};
