#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A machine (class 18), the analytic dimension stroj of postings. A machine made
// from a fixed-asset card keeps its code, name, unit and activity from the card.
class TCIS_StrojeZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 18;
  TCIS_StrojeZaznam();
  // The machine, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // A new machine is in service and belongs to no asset card.
  bool FAfterReset() override;

  // Two saves of one machine code, from this list or from a new asset card, look one
  // after the other: a code taken meanwhile is refused.
  bool FBeforeUpdate() override;
};
