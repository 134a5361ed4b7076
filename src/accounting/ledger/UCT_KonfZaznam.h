#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

#include <initializer_list>
#include <utility>

// One statement row (income statement, balance sheet, closing statements) with its
// lines, the accounts or rows whose balances make it up. Typed in the layouts' forms
// and carried into the following year by the annual closing.
//
// A new row is neither a sum nor highlighted: an income-statement row (class 45) of
// type "VYS", a balance-sheet row (class 46) of type "SUV" on the assets side, a
// closing-statement row (class 59) of type "VYS" and no asset, whose type must be
// given. Which of them a record is its layout's form says. A new line of a row that is no sum gets the sign "+" (income statement,
// balance sheet); a balance-sheet or closing-statement line has neither correction
// nor side.
class TUCT_KonfZaznam : public TSYS_DokladZaznam {
public:
  enum class TDruh { Vysledovka, Suvaha, Zavierka };
  explicit TUCT_KonfZaznam(TDruh druh);
  // The statement row's header, as the record, its forms and the overviews read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  bool FAfterReset() override;
  bool FAfterResetPolozka() override;

private:
  TDruh druh;
  // Sets fields of ds by name.
  static void Nastav(TSYS_DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> aHodnoty);
};
