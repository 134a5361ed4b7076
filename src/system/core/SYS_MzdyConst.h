#pragma once
#include "system/core/Currency.h"

// The statutory payroll limits of the annual tax settlement, fixed in the program.
// The integer fields hold whole cents.
class TSYS_MzdyConst {
public:
  void Init();

  int nZivMinKrat92d8 = 0;
  int nZivMinKrat176d8 = 0;
  Currency nZivMinKrat44d2;
  int nMinMzdaKrat6 = 0;
  int nMinMzdaKrat12 = 0;
  int nOdpocPlna = 0;
  int nZaklDaneMinMzdaKrat12 = 0;
  Currency nMaxZamPrem;
  Currency nMaxDDP;
};

extern TSYS_MzdyConst* SYS_MzdyConst;
