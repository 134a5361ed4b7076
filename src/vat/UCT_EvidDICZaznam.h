#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A VAT identification (class 60): the IČ DPH in the register's code, the DIČ in
// its name, whose it is (the firm's own "V" or a partner's "P", with the partner)
// and the three rates an invoice with it prints.
class TUCT_EvidDICZaznam : public TSYS_Zaznam {
public:
  TUCT_EvidDICZaznam();
  // The VAT number record, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();
  // The firm's own identification, which names no partner.
  bool JeVlastna() const;

protected:
  // A new entry is the firm's own; the IČ DPH is typed, the folder's numbering
  // proposes none.
  bool FAfterReset() override;
  bool FKontrola() override;
};
