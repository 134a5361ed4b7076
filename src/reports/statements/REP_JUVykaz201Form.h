#pragma once
#include "reports/statements/REP_JUVykazForm.h"

// The statement of assets and liabilities (ÚČ FO 2-01) of single-entry books for statement dates up to
// 30.12.2014, exported as UVFO2-12 up to the working year 2012 and UVFO2-13 from 2013, one file.
class TREP_JUVykaz201Form : public TREP_JUVykazForm {
  Q_OBJECT
public:
  TREP_JUVykaz201Form();
};
