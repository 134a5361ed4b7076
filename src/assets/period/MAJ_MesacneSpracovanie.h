#pragma once
#include <QString>

// The steps of one monthly processing of the asset cards (function 62): the month's
// accounting depreciation (single-entry books: the archiving confirmed), the year's
// tax depreciation (December) and the closing of the month. sMesiac is the asset
// month the dialog showed; a run finding another stored month is refused.
struct TMAJ_KrokyMesiaca {
  QString sMesiac;
  bool bOdpisy = false, bDanove = false, bUzavierka = false;
};

// Runs the steps in one transaction, the year's state rows locked and checked first;
// any failure rolls every step back. The outcome is reported through SYS_Error.
void SpracujMesiac(const TMAJ_KrokyMesiaca& kroky);
