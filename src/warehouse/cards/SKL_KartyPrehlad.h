#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the stock cards ("Skladové karty", class 708) with the warehouse's
// two closings, each in one transaction that a failure rolls back whole: 91 closes
// the opening balance (the year's state "1" becomes "2"), 92 closes the year (the
// state "2" becomes "3") and carries its cards into the following year, where their
// quantity is also the quantity at 1 January. Cards are created and deleted here
// only while the opening balance is open.
class TSKL_KartyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaPocStav = 91, nFunkciaUzavierka = 92;

  TSKL_KartyPrehlad();
  bool FRetrieve(const QString& sFilter, bool bPred) override;

  void FUzavierkaPocStavu();
  void FUzavierkaSkladu();

  // Function 91 on the working year; false after a reported failure.
  static bool UzavierkaPocStavu();
  // Function 92 on the working year; bVymaz leaves the cards of quantity 0 behind.
  // False after a reported failure.
  static bool UzavierkaSkladu(bool bVymaz);

  // ---- the change of a card (function 93)
  static constexpr int nFunkciaZmena = 93;
  // The change the dialog holds, on its first marked card.
  void FZmenaKarty();
};
