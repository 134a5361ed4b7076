#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A single-entry journal line (class 51): written by the single-entry posting run
// from a line of the document it posts, and never typed.
class TUCT_JUDennikZaznam : public TSYS_Zaznam {
public:
  TUCT_JUDennikZaznam();

  // The line's columns, its document, unit, activity and kind with their codes and
  // names: the record and the journal's overview read the same.
  static TSYS_ZaznamPopis PopisTriedy();
};
