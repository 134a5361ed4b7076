#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_RokZaznam.h"

// The single-entry opening state of a year (the row of ksz.ju_pocstav), item by item
// of the statement of assets and liabilities, with the year's inputs of the personal
// income tax return carried as they are. Saved, it warns when its bank accounts or
// its cash differ to the cent from the opening the bank and cash books give, unless
// only the return's entries are written (bLenPriznanie), which leave the opening
// state as it was.
class TUCT_JUPocStavZaznam : public TSYS_RokZaznam {
public:
  explicit TUCT_JUPocStavZaznam(bool bLenPriznanie = false);
  static TSYS_ZaznamPopis PopisTriedy();

  // The assets' items (editable) in the card's order: money, bank, stock, long-term
  // assets, receivables, transit items; then the liabilities': reserves, payables,
  // loans.
  static const QStringList& Majetok();
  static const QStringList& Zavazky();

  // The difference of assets and liabilities (line 21) of the row as it stands.
  Currency Rozdiel();

protected:
  bool FAfterUpdate() override;

private:
  bool bLenPriznanie;
};
