#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <optional>

// A stock card (class 708): the quantity and the moving-average value of one
// material in one store for one year, with a line per movement written onto it.
// While the opening balance of the working year is open (warehouse state "1") the
// user enters the card by hand and its quantity, unit price and value at 1 January
// are required; in any other state only the stock engine changes cards, and a card
// it saves may hold nothing.
class TSKL_KartyZaznam : public TSYS_DokladZaznam {
public:
  TSKL_KartyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The warehouse state of the working year is "1", read afresh.
  static bool PociatocnyStav();
  // The value of the opening balance: quantity × unit price kept to four decimals
  // (ties to the even digit), then brought to cents (halves away from zero).
  static Currency Hodnota(const Currency& nMnozstvo, const Currency& nJednCena);
  // The card's save check on its values, wherever the card is written: the first
  // refusal's text and field, none when the card may be saved. bPociatocny: the
  // working year's opening balance is open.
  struct TOdmietnutie {
    QString sText, sPole;
  };
  static std::optional<TOdmietnutie> Kontrola(int nSklad, int nMaterial, const Currency& nMnozstvo11, int nMj,
                                              const Currency& nJednCena, const Currency& nCena, bool bPociatocny);

protected:
  // A shown card is edited by hand only while the opening balance is open.
  bool FCanEdit(bool bPolozka) override;
  // The store, material and unit always; quantity, unit price and value at 1
  // January while the opening balance is open.
  bool FKontrola() override;
};
