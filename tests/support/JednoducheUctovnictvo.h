#pragma once
#include "system/core/runtime/SYS_Global.h"

// Keeps the books single-entry while it lives and gives back the earlier
// setting afterwards, so one test's switch never leaks into the next.
class TJednoducheUctovnictvo {
 public:
  TJednoducheUctovnictvo() { SYS_Global->SetJU(true); }
  ~TJednoducheUctovnictvo() { SYS_Global->SetJU(bJU); }
  TJednoducheUctovnictvo(const TJednoducheUctovnictvo&) = delete;
  TJednoducheUctovnictvo& operator=(const TJednoducheUctovnictvo&) = delete;

 private:
  bool bJU = SYS_Global->IsJU();
};
