#pragma once
#include "assets/reports/REP_MAJZoznamMajetku.h"

// "Protokol o vyradení majetku": the retirements of a month or of the year.
class TREP_MAJVyrForm : public TREP_MAJZoznamMajetku {
  Q_OBJECT
public:
  TREP_MAJVyrForm();
};
