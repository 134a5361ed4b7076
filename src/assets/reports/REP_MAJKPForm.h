#pragma once
#include "assets/reports/REP_MAJZoznamMajetku.h"

// "Prehľad podľa odpisových skupín a KP": the cards in use by tax depreciation group and production code.
class TREP_MAJKPForm : public TREP_MAJZoznamMajetku {
  Q_OBJECT
public:
  TREP_MAJKPForm();
};
