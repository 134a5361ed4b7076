#pragma once
#include "system/data/records/SYS_Zaznam.h"

// An insurer the payroll's payment orders pay: a health insurer (ksz.mzd_zp, with
// its branch, the employer's payer number and the insurer's IČO) or a
// supplementary pension insurer (ksz.mzd_ddp), each with the account, bank, IBAN
// and symbols of its payments.
class TMZD_PoistovnaZaznam : public TSYS_Zaznam {
public:
  explicit TMZD_PoistovnaZaznam(bool bZdravotna);
  // The insurer, as its record, form and overview read it.
  static TSYS_ZaznamPopis PopisTriedy(bool bZdravotna);

protected:
  // After the code, (a health insurer's branch) and the name: the bank connection.
  bool FKontrola() override;
};
