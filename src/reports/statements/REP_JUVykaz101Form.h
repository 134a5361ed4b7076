#pragma once
#include "reports/statements/REP_JUVykazForm.h"

// The statement of income and expenses (ÚČ FO 1-01) of single-entry books for statement dates up to 30.12.2014,
// exported as UVFO1-12 up to the working year 2012 and UVFO1-13 from 2013.
class TREP_JUVykaz101Form : public TREP_JUVykazForm {
  Q_OBJECT
public:
  TREP_JUVykaz101Form();
};
