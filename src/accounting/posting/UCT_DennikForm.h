#pragma once
#include "accounting/posting/UCT_DennikBaseForm.h"

// The record form of a double-entry journal line (class 24), shown read-only.
class TUCT_DennikForm : public TUCT_DennikBaseForm {
  Q_OBJECT
public:
  TUCT_DennikForm();

  // The journal line, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();
};
