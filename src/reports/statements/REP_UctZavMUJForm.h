#pragma once
#include "reports/statements/REP_UctZavForm.h"

// The financial statements of a micro entity (UZMUJv14): the dialog of a business
// entity's statements over the layout of folder 62, without the entity's size,
// the balance sheet's net amounts in 45 lines and the profit and loss account in 38.
class TREP_UctZavMUJForm : public TREP_UctZavForm {
  Q_OBJECT
public:
  TREP_UctZavMUJForm();
  static const TDruh& Mikro();
};
