#pragma once
#include "codelists/money/CIS_PenaznyUcetZaznam.h"

// An own bank account (class 20), which owns the folder of its bank statements;
// one account per currency may be the default. The account names its bank, whose
// SWIFT code it takes, and carries its IBAN, derived from the account number and
// the bank's code where none is typed.
class TCIS_UctyZaznam : public TCIS_PenaznyUcetZaznam {
public:
  TCIS_UctyZaznam();
  // The bank account, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();
  // The SWIFT code of bank nBanka (none: no bank, no code).
  void NastavSwift(int nBanka);

protected:
  bool FAfterReset() override;
  bool FKontrola() override;
};
