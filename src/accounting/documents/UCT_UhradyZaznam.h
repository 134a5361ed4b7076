#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_Zaznam.h"

// A payment record (class 33), written by code from the paying document line: it
// needs its paying document and line, the partner, the pairing symbol, the payment
// date and the currency.
//
// A paired payment keeps the unpaid sums of the document it pays (parovy) in step:
// saving it lowers that document's neuhr_suma by suma - kurz_roz and neuhr_suma_cm
// by suma_cm and adds its VAT part to uhrada_dph and uhrada_dph_cm; a later save with
// other amounts or another paid document first gives the old effect back to the
// old document, and deleting the record gives it back too. A save whose amounts and
// pairing stay as they were leaves the paid document alone. The paid document
// changes by one update of its header row, read locked first, and of its register
// row's change stamp and version, never by a save of the document itself: its
// lines, VAT records and posting stay as they are, also when it is posted or of an
// earlier year.
//
// The VAT part counts only in single-entry books (else it is 0): the payment covers
// the paid document's VAT first, so a payment covers min(payment, VAT not covered
// yet); a refund gives covered VAT back as far as what stays paid falls below it.
// A credit note (negative VAT) counts with the signs turned.
class TUCT_UhradyZaznam : public TSYS_Zaznam {
public:
  TUCT_UhradyZaznam();
  // What the record is, as its form and its overview show it too.
  static TSYS_ZaznamPopis PopisTriedy();

  // The VAT part of a payment of nUhrada (after the sign of the paid document is
  // applied by the caller: positive pays) for a document whose VAT is nDPH, of which
  // nKryte is covered and nZaplatene is paid so far.
  static Currency CastDPH(const Currency& nUhrada, const Currency& nDPH, const Currency& nKryte,
                          const Currency& nZaplatene);

  // The stored values of the record as it was loaded (0 and empty for a new one).
  int nPartner = 0;
  QString sParznak;
  int nParovy = 0;
  Currency nSuma, nSuma_cm, nKurz_roz, nUhrada_DPH, nUhrada_DPH_cm;

protected:
  bool FKontrola() override;
  bool FAfterReset() override;
  bool FAfterRetrieve() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;
  bool FBeforeDeleteInTrans(int nCislo) override { return VratUhradu(nCislo); }

private:
  // Gives the paid document of payment record nCislo its effect back, in the
  // caller's transaction (the delete of the record); the payment row is read
  // locked. False after a reported failure.
  static bool VratUhradu(int nCislo);

  // The stored values become the record's present ones.
  void Zapamataj();
};
