#pragma once
#include "accounting/posting/UCT_DennikBaseForm.h"

// The record form of a single-entry journal line (class 51, TUCT_JUDennikZaznam),
// shown read-only.
class TUCT_JUDennikForm : public TUCT_DennikBaseForm {
  Q_OBJECT
public:
  TUCT_JUDennikForm();
};
