#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A double-entry journal line (class 24): written by the posting run from the lines
// of the document it posts or reverses, and never typed.
class TUCT_DennikZaznam : public TSYS_Zaznam {
public:
  TUCT_DennikZaznam();
  // The journal line, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();
};
