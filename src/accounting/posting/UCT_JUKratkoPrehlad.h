#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of low-value assets ("Krátkodobý majetok"): the items in use at some
// time of the working year, put into use in it or before and not retired before it,
// by number; it opens TUCT_JUKratkoForm.
class TUCT_JUKratkoPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_JUKratkoPrehlad();
  QString FGetFilter() override;
};
