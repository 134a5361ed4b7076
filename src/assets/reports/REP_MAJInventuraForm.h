#pragma once
#include "assets/reports/REP_MAJZoznamMajetku.h"

// "Inventúra majetku": the inventory of the cards in use at the end of a month.
class TREP_MAJInventuraForm : public TREP_MAJZoznamMajetku {
  Q_OBJECT
public:
  TREP_MAJInventuraForm();
};
