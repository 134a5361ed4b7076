#pragma once
#include "system/data/SYS_Zaznam.h"

// A single-entry journal line (class 51): written by the single-entry posting run
// from a line of the document it posts, and never typed.
class TUCT_JUDennikZaznam : public TSYS_Zaznam {
public:
  TUCT_JUDennikZaznam();
};
