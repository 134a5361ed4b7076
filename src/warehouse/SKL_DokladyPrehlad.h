#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QList>

// The overview of the stock documents of a store's folder ("Doklady skladu", class
// 707) with function 95, the realisation: the marked documents written onto the
// stock cards, all in one transaction, so that one document that cannot be realised
// leaves every card and every document as it was.
class TSKL_DokladyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaRealizacia = 95;

  TSKL_DokladyPrehlad();
  QString FGetDataField() override { return QStringLiteral("datum"); }

  void FRealizaciaDokladov();

  // Realises documents aDoklady in this order, inside the caller's transaction when
  // there is one (a reversal, a card change), reporting each step to the function
  // log; false after a reported failure, which rolls the whole transaction back.
  static bool Realizuj(const QList<int>& aDoklady);
  // Writes the lines of saved document nDoklad onto the stock cards of its store, a
  // card line each, at the moving average; a receipt opens the card it needs. It
  // begins no transaction: false after a reported failure, for the caller to roll
  // back. A card at or below its critical quantity is only warned about.
  static bool ZapisNaSkladoveKarty(int nDoklad);
};
