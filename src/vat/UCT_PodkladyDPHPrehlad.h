#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The folder of VAT working papers (class 61, folder 64): each record with its
// kind, period and dates, in the order of their numbers. Function 130 computes new
// working papers of a month or quarter of the working year.
class TUCT_PodkladyDPHPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_PodkladyDPHPrehlad();
  QString FGetDataField() override { return QStringLiteral("refer"); }

  // Function 130 on the period, kind and payment date of its dialog.
  void FNapocetPodkladovDPH();
};
