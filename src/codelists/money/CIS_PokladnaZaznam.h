#pragma once
#include "codelists/money/CIS_PenaznyUcetZaznam.h"

// A cash desk (class 19), which owns the folder of its cash documents; one desk of
// all may be the default.
class TCIS_PokladnaZaznam : public TCIS_PenaznyUcetZaznam {
public:
  TCIS_PokladnaZaznam();
  // The cash desk, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FKontrola() override;
};
