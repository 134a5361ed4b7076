#pragma once
#include "payroll/setup/MZD_ChranenyZaznam.h"
#include "payroll/setup/MZD_DruhMzdyZoznam.h"

// A wage type of one of the four lists. A save that passes its checks first marks
// the pay of every employee as to be computed again, since every pay may be made
// of the wage type; that mark stays when the save then fails.
class TMZD_DruhMzdyZaznam : public TMZD_ChranenyZaznam {
public:
  explicit TMZD_DruhMzdyZaznam(const TMZD_DruhMzdyZoznam& zoznam);

  // The code as a number; 0 for a code that is no whole number.
  int Kod();

protected:
  // The list's range of codes; a deduction's code then agrees with its bank
  // deduction: 480 to 489 are the system bank deductions' (a protected deduction
  // type), 403 to 479 the user bank deductions'.
  bool FKontrola() override;
  // A bank-deduction type has one deduction wage type.
  bool FAfterUpdate() override;

private:
  bool KontrolaBankovejZrazky();

  TMZD_DruhMzdyZoznam zoznam;
};
