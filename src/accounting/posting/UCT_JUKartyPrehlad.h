#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the working year's single-entry stock cards ("Skladové karty") by
// number; it opens TUCT_JUKartyForm. Its import of cards (function 114) is not
// offered: run, it says so and writes nothing.
class TUCT_JUKartyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaImport = 114;
  TUCT_JUKartyPrehlad();
};
