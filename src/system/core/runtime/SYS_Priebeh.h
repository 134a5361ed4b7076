#pragma once
#include "system/core/runtime/SYS_Global.h"

#include <cmath>

// The status bar's progress (of 100) for the time of one piece of work, reset
// however the work ends.
class TSYS_Priebeh {
public:
  TSYS_Priebeh() { SYS_Global->BeginProgress(100); }
  ~TSYS_Priebeh() { SYS_Global->EndProgress(); }
  TSYS_Priebeh(const TSYS_Priebeh&) = delete;
  TSYS_Priebeh& operator=(const TSYS_Priebeh&) = delete;
  // Item i of n done, rounded to a whole percent.
  static void Pozicia(int i, int n) { SYS_Global->SetPosition(int(std::lround(100.0 * i / n))); }
};
