#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the payroll calendar (class 920, "Kalendár"): the month records of
// the years, which only the calendar's filling makes, so "New" and "Delete" are off.
// It runs the calendar's setting (function 70): the days marked in its dialog are
// stored as holidays or working days again, the calendar is read anew and, while a
// month of the year is open, the contracts' working-time fund recomputed; the
// dashboard is told whatever the outcome.
class TMZD_KalendarPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaNastavenie = 70;

  TMZD_KalendarPrehlad();
  void FNastavenieKalendara();
};
