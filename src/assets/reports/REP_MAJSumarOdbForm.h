#pragma once
#include "assets/reports/REP_MAJZoznamMajetku.h"

// "Sumár podľa odborov": the cards in use summed by department with the accounts of its depreciation, and the year's accounting depreciation of the retired cards.
class TREP_MAJSumarOdbForm : public TREP_MAJZoznamMajetku {
  Q_OBJECT
public:
  TREP_MAJSumarOdbForm();
};
