#pragma once
#include "assets/reports/REP_MAJDanOdpisyZoznam.h"

// "Odpisy zaradeného": the tax depreciation list of the cards in use in the working year.
class TREP_MAJKPDanForm : public TREP_MAJDanOdpisyZoznam {
  Q_OBJECT
public:
  TREP_MAJKPDanForm();
};
