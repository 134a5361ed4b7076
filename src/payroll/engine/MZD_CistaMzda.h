#pragma once
#include "payroll/engine/MZD_DanZamestnanca.h"

class TMZD_Vypocet;
class TSYS_Zaznam;

// The employee's net pay of the month: the total income less the tax advance, the
// withholding tax, the standing advance and his contributions, less every deduction
// of the month in its bucket (made in full even when the pay does not cover it; a
// standing deduction already made as many times as it was to be is only reported),
// the warnings of the computation log, the main contract's result saved again when
// a deduction of an insurance wage type changed its scope, the fixed-term contracts
// ending, and the split into cash, bank transfer or overpayment.
class TMZD_CistaMzda {
public:
  explicit TMZD_CistaMzda(TMZD_Vypocet& v) : v(v) {}

  // Steps up to the contributions taken off.
  void PredZrazkami();
  // The deductions, then the rest; uvazok is the contract results' record, with which
  // the main contract's result is saved again when its scope changed.
  void Zrazky(const QList<TMZD_DanZamestnanca::TZrazka>& aZrazky, TSYS_Zaznam& uvazok);

private:
  void Zrazka(const TMZD_DanZamestnanca::TZrazka& z);
  void RozsahHlavnej(TSYS_Zaznam& uvazok);
  void DobaUrcita();
  void Vyplata();

  TMZD_Vypocet& v;
};
