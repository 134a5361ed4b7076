#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A material group (class 701): its stock account, VAT rate and surcharges. Its code
// has two characters, the first two of the numbers of its materials.
class TSKL_SkpmatZaznam : public TSYS_Zaznam {
public:
  TSKL_SkpmatZaznam();
  // The group, as the record and its form read it; the overview's adds the flags' texts.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisZoznamu();

protected:
  // A code of other than two characters would not keep the numbers of the
  // group's materials (the group's code and ten characters) stable.
  bool FKontrola() override;
};
