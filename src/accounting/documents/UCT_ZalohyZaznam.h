#pragma once
#include "system/data/records/SYS_Zaznam.h"

// An advance record (class 30), written by code from the advance invoice or payment
// line it comes from, or typed as the opening state of a client's first year. A
// record in a foreign currency needs a valid rate.
class TUCT_ZalohyZaznam : public TSYS_Zaznam {
public:
  TUCT_ZalohyZaznam();
  // What the record is, as its form and its overview show it too.
  static TSYS_ZaznamPopis PopisTriedy();

  // Typed by hand as the opening state of the client's first year, as a shown
  // record always is: the save checks it as such (the year, its partner, pairing
  // symbol, date and type) and gives a main-currency record its rate 1 and its
  // currency amounts.
  bool bRucny = false;

protected:
  bool FKontrola() override;

private:
  // The checks of a record typed by hand, and what a main-currency record then gets.
  bool KontrolaRucnehoZaznamu();
};
