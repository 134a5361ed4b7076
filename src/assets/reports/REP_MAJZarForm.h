#pragma once
#include "assets/reports/REP_MAJZoznamMajetku.h"

// "Protokol o zaradení majetku": the accounting records of the acquisitions and technical improvements of a month or of the year.
class TREP_MAJZarForm : public TREP_MAJZoznamMajetku {
  Q_OBJECT
public:
  TREP_MAJZarForm();
};
