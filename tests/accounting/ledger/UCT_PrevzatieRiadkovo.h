#pragma once
#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "system/core/numbers_dates/Currency.h"

#include <memory>

class TSYS_Zaznam;

// The take-over done line by line, one ledger search and one validated save of the
// ledger row's record per side of every open line, each side's dimensions
// first reduced to those its account requires: the reference that the set-based
// take-over's end state is compared with. It runs inside the caller's transaction
// and leaves what it wrote there; false after a reported failure.
class TUCT_PrevzatieRiadkovo {
public:
  static bool Prevezmi(const TUCT_PrevzatiePohybov::TSkupiny& skupiny);

private:
  explicit TUCT_PrevzatieRiadkovo(TSYS_Zaznam& riadok) : riadok(riadok) {}
  bool PrevezmiPohyb(const QString& sStrana, int nUcet, int nUtvar, int nOkruh, int nPracovnik, int nStroj,
                     int nPartner, const QString& sParznak, int nSkpmat, int nDoklad, const Currency& nSuma, int nMesiac);
  TSYS_Zaznam& riadok;
};
