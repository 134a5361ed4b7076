#pragma once
#include "reports/statements/REP_JUVykazForm.h"

// The financial statements of single-entry books (both statements) for closing dates from 31.12.2014, exported
// as UZFOv14.
class TREP_JUUctZavForm : public TREP_JUVykazForm {
  Q_OBJECT
public:
  TREP_JUUctZavForm();
};
