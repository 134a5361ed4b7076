#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// The sample document kind of the tests (class and folder 9400): an expense paid
// from one account. The header holds the date (the working date when new), the
// account paid from and the total of the lines, which must be positive; each line
// a text, the account spent on and an amount, negative for a refund. A posted
// document is not edited; its rule posts each line from the header's account to
// the line's.
class TSMP_VydavokZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 9400, nZlozka = 9400;
  TSMP_VydavokZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

protected:
  bool FCanEdit(bool bPolozka) override; // not once posted
  bool FKontrola() override;     // the date lies in the accounting year
  bool FBeforeUpdate() override; // the total the framework counted is positive
};
