#pragma once
#include "system/data/records/SYS_Zaznam.h"

// An invoice text (class 12): folder 12 holds the texts printed before an invoice's
// items, folder 13 those after them. One text of each folder may be the default of
// new invoices.
class TCIS_TextyZaznam : public TSYS_Zaznam {
public:
  TCIS_TextyZaznam();
  // The invoice text, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FAfterReset() override;
  // A saved default text takes the flag from every other text of its folder.
  bool FAfterUpdate() override;
};
