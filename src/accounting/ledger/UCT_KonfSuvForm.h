#pragma once
#include "accounting/ledger/UCT_KonfForm.h"

// A row of the balance sheet layout (class 46): a new row is of type "SUV", neither
// a sum nor highlighted, on the assets side; a new line of a row that is no sum
// gets the sign "+" and neither correction nor side.
class TUCT_KonfSuvForm : public TUCT_KonfForm {
  Q_OBJECT
public:
  TUCT_KonfSuvForm();
};
