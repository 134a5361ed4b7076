#pragma once
#include "vat/UCT_VstDanPrehlad.h"

// The overview of output VAT documents (class 40): the input overview's twin.
class TUCT_VysDanPrehlad : public TUCT_VstDanPrehlad {
  Q_OBJECT
};
