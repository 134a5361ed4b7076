#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

#include <QDate>

// The supplier's tax document for an advance the firm paid (class 29,
// ksz.preddavky_hlavicka with typ "U", its line in ksz.preddavky_polozka), wherever
// it is saved: the advance, picked once on a new document, gives partner, pairing
// symbol, supply date, currency, rate and the gross amount; the one line carries
// that amount with an input VAT code. Saving the line writes its input VAT record
// (the amount taken as gross) on the VAT date and links the document to the advance,
// which then is offered to no other tax document. The line can be neither deleted
// alone nor changed in amount; deleting the whole document (its overview) undoes it.
class TUCT_PosPredZaznam : public TUCT_DokladUctZaznam {
public:
  static constexpr int nTrieda = 29;

  TUCT_PosPredZaznam();

  // What the record, the form and the overview read of the document: the header
  // (with the picks of the advance, the VAT identification and the line's code) and
  // the line.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The document is in the main currency (by its currency's code).
  bool HlavnaMenaDokladu() const;
  // Header and rate fields from advance nZaloha; false after a reported failure.
  bool NacitajZalohu(int nZaloha);
  // The VAT date of the line, determined once per document edit (invalid: not yet).
  const QDate& DatumDPH() const { return dDatumDPH; }
  // The VAT date, when not determined yet: by the supply and control-statement
  // dates, else by the recording and supply dates.
  void UrciDatumDPH();
  // The header's base and VAT: the sums of the document's VAT records.
  bool PrepocetSumy();

protected:
  // A new document: today's dates, the main currency at rate 1, nothing summed, the
  // provided-advance type and its control-statement code.
  bool FAfterReset() override;
  // A loaded or saved document determines its VAT date afresh at its next line.
  bool FAfterRetrieve() override;
  bool FAfterCommit() override;
  // The advance, the recording and issue dates and the text, in this order.
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  // The one line needs the advance, an issue date in the year and the header's rate.
  bool FBeforeResetPolozka() override;
  // The line takes the advance's gross amount and the document's text.
  bool FAfterResetPolozka() override;
  // Text, code and amount; the VAT date is settled with the line, refused or not; a
  // shown document then asks before a date outside the open VAT period.
  bool FKontrolaPolozka() override;
  // The VAT record of the line (its amount gross) and the unit-price twin; a new line
  // links the advance, which must still be free.
  bool FBeforeUpdatePolozka() override;
  // The one line goes only with its document.
  bool FBeforeDeletePolozka() override;
  bool FAfterDeletePolozka() override;

private:
  QDate dDatumDPH;
  // The advance may still take this document: of the provided kind, undrawn and
  // without another tax document; read locked for the save.
  bool ZalohaVolna(int nZaloha);
};
