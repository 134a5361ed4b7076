#pragma once
#include "assets/cards/MAJ_OdvodenyZaznam.h"

// An asset accounting record (class 506): one amount of a movement with the accounts
// its posting rule gives and the card's dimensions, posted as one journal line. Only
// the module's routines write it; a save from the shown window is refused.
class TMAJ_UctDoklZaznam : public TMAJ_OdvodenyZaznam {
public:
  static constexpr int nTrieda = 506;
  TMAJ_UctDoklZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
};
