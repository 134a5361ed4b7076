#pragma once
#include "assets/reports/REP_MAJDanOdpisyZoznam.h"

// "Odpisy vyradeného": the tax depreciation list of the cards retired in the working year.
class TREP_MAJDanVyrForm : public TREP_MAJDanOdpisyZoznam {
  Q_OBJECT
public:
  TREP_MAJDanVyrForm();
};
