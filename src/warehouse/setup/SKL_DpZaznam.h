#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A movement kind of the warehouse (class 705): its type and, for a transfer, the
// kind of the other side. Its number tells receipts (01 to 49), issues (50 to 89)
// and revaluations (90 to 99) apart.
class TSKL_DpZaznam : public TSYS_Zaznam {
public:
  TSKL_DpZaznam();
  // The kind, as the record and its form read it; the overview's adds the flags' texts.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisZoznamu();

protected:
  // The number against the range of the kind's type.
  bool FKontrola() override;
};
