#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

// An input or an output VAT document (class 39, folder 40; class 40, folder 41),
// wherever it is saved: a header with partner, pairing symbol, date (the VAT date
// of every line) and related document, in the main currency; lines with a VAT base,
// a VAT code, on an input document the deduction code under §20, and the posting
// template of the contra account. The saved line writes its VAT record of the
// document's side; the header's total is the VAT of the document's VAT records,
// which follow the header's date. The class tells the kind: one record class serves
// both forms.
class TUCT_DanovyDokladZaznam : public TUCT_DokladUctZaznam {
public:
  static constexpr int nTriedaVstupu = 39, nTriedaVystupu = 40;

  // nTrieda: the document's class; a record made for a class learns it before Vytvor.
  explicit TUCT_DanovyDokladZaznam(int nTrieda = nTriedaVstupu);

  // What the record, the forms, the overviews and the posting read of a VAT
  // document: the header and the lines.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // An input document; else an output one.
  bool Vstup() const { return nCislo_triedy != nTriedaVystupu; }
  // The side of the document's VAT codes and VAT records: "VST" or "VYS".
  QString Strana() const;

  // The header's type and the lines' VAT records by the document's class, then the
  // statements.
  void Vytvor() override;

protected:
  // A new document is entered, in the main currency at rate 1 (the description dates
  // it and its rate with the working date).
  bool FAfterReset() override;
  // A new line takes the document's date as its rate date and the document's text.
  bool FAfterResetPolozka() override;
  // An input line's deduction code and the line's amount; a shown document then
  // asks before a date outside the open VAT period (after the refusals, so that
  // nobody confirms a line that is refused anyway).
  bool FKontrolaPolozka() override;
  // A document whose VAT period is closed, or which is posted, stays (a reversed one
  // may go); deleting one deletes the VAT records of its lines first.
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  // "Chyba pri vymazaní vstupného daňového dokladu č. %1 !" or the output one's.
  QString ChybaVymazu() const;
};
