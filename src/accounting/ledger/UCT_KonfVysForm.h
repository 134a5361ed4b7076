#pragma once
#include "accounting/ledger/UCT_KonfForm.h"

// A row of the income statement layout (class 45): a new row is of type "VYS",
// neither a sum nor highlighted; a new line of a row that is no sum gets the sign "+".
class TUCT_KonfVysForm : public TUCT_KonfForm {
  Q_OBJECT
public:
  TUCT_KonfVysForm();
};
