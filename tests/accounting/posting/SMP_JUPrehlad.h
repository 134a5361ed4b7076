#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// A single-entry document class of the tests (class 9101, table ksz.smp_ju_doklad,
// documents without lines): its single-entry rule makes each document one
// single-entry journal line with its amounts and kind.
class TSMP_JUPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nTrieda = 9101, nZlozka = 9101, nUctuj = 9102, nStornuj = 9103;
  // The class's table, catalogue rows, folder and functions.
  static void Install(TSYS_Connection& owner);

  TSMP_JUPrehlad();
};
