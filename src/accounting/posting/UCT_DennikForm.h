#pragma once
#include "accounting/posting/UCT_DennikBaseForm.h"

// The record form of a double-entry journal line (class 24, TUCT_DennikZaznam), shown
// read-only.
class TUCT_DennikForm : public TUCT_DennikBaseForm {
  Q_OBJECT
public:
  TUCT_DennikForm();
};
