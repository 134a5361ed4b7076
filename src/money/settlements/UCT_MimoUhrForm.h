#pragma once
#include "money/settlements/UCT_MimoInkForm.h"

// The record form of an extraordinary payment document (class 43): the collection
// document's form whose lines settle payables.
class TUCT_MimoUhrForm : public TUCT_MimoInkForm {
  Q_OBJECT
public:
  TUCT_MimoUhrForm();
};
