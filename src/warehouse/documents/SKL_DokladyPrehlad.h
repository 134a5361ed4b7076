#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QHash>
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

  // ---- reversal (functions 96 and 97)
  static constexpr int nFunkciaStorno = 96, nFunkciaHromadneStorno = 97;
  // 96: per marked document the quantities to reverse, chosen in the line picker
  // before the transaction; 97: all that is left of each.
  void FStornovanieDokladov();
  void FHromadneStornovanie();
  // What the picker chose for one document: the date and the quantity per line number.
  struct TVolba {
    QDate dDatum;
    QHash<int, Currency> aMnozstva;
  };
  // Reverses documents aDoklady (each realised or partly reversed) in one transaction:
  // bAll all that is left of each, else what aVolby holds for it; the reversal
  // documents dated dDatum (or the picker's date) and realised when bRealizovat.
  // False after a reported failure, with nothing written.
  static bool Stornuj(const QList<int>& aDoklady, bool bAll, const QDate& dDatum, bool bRealizovat,
                      const QHash<int, TVolba>& aVolby = {});
  // One document reversed by a new document in its folder, inside the caller's
  // transaction: negative lines pointing to the reversed ones, each reversed line's
  // reversed quantity raised, the document "S" when all that was left is reversed,
  // else "C". Raises EKolmar with the failure's text.
  static bool StornovanieDokladu(int nDoklad, bool bAll, const QDate& dDatum, bool bRealizovat,
                                 const QHash<int, Currency>& aMnozstva);

  // ---- the issued invoice of a sale issue (function 94)
  static constexpr int nFunkciaFaktura = 94;
  static constexpr int nVztahFaktur = 389; // the issued-invoice folders offered to stock documents
  // The first marked sale issue invoiced through the issued invoice's record, in the
  // folder chosen before the transaction, and linked to its invoice.
  void FFakturaZVydajky();
  // The invoice of sale issue nDoklad in folder nZlozka, in one transaction; false
  // after a reported failure, with nothing written.
  static bool FakturaZVydajky(int nDoklad, int nZlozka);
  // The folder of the invoices: the only one of the relation, else the user's
  // choice; raises EKolmar when the relation offers none.
  static int ZlozkaFaktur();

private:
  void Storno(bool bAll);
};
