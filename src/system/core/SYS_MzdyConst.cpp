#include "system/core/SYS_MzdyConst.h"

TSYS_MzdyConst* SYS_MzdyConst = nullptr;

// From the subsistence minimum 273.99 and the minimum wage 816.00 of 2025.
void TSYS_MzdyConst::Init() {
  nZivMinKrat92d8 = 2542627;
  nZivMinKrat176d8 = 4844143;
  nZivMinKrat44d2 = Currency::FromRaw(121103600);
  nMinMzdaKrat6 = 489600;
  nMinMzdaKrat12 = 979200;
  nOdpocPlna = 575379;
  nZaklDaneMinMzdaKrat12 = 847992;
  nMaxZamPrem = Currency(0);
  nMaxDDP = Currency(180);
}
