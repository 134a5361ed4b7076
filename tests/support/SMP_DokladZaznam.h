#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// The record of the sample module's documents (class 9002): a header with date,
// partner, amount and note, and lines with a text, quantity and price, and their
// product read along. The sample document form shows it; tests save it without one.
class TSMP_DokladZaznam : public TSYS_DokladZaznam {
public:
  TSMP_DokladZaznam();
};
