#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A posting rule of the warehouse (class 703): the account of a movement kind for
// a material group, the side of a stock posting that is not the group's stock
// account. One rule per kind and group.
class TSKL_UctpohZaznam : public TSYS_Zaznam {
public:
  TSKL_UctpohZaznam();
  // The rule, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // A second rule of the kind and group is refused with its own message, also when
  // two users save it at once (the database's unique index holds it against any
  // other writer).
  bool FBeforeUpdate() override;
};
