#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

#include <QDate>

// A tax document of an advance (ksz.preddavky_hlavicka, its line in
// ksz.preddavky_polozka), wherever it is saved: of a received advance (class 28,
// typ "I", the firm's own tax document with output VAT) or of a provided one (class
// 29, typ "U", the supplier's, with input VAT). The advance, picked once on a new
// document, gives partner, pairing symbol, supply date, currency, rate and the gross
// amount; the one line carries that amount with a VAT code of the document's side.
// Saving the line writes its VAT record (the amount taken as gross) on the VAT date
// and links the document to the advance, which then is offered to no other tax
// document. The line can be neither deleted alone nor changed in amount; deleting
// the whole document (its overview) undoes it. The class tells the side: one record
// class serves both forms.
class TUCT_PreddavokZaznam : public TUCT_DokladUctZaznam {
public:
  static constexpr int nTriedaPrijatej = 28, nTriedaPoskytnutej = 29;

  explicit TUCT_PreddavokZaznam(int nTrieda = nTriedaPoskytnutej);

  // What the record, the form, the overview and the posting read of a document of
  // class nTrieda: the header (with the picks of the advance, the VAT identification
  // and the line's code) and the line.
  static TSYS_ZaznamPopis PopisTriedy(int nTrieda);
  static TSYS_ZaznamPopis PopisRiadkov(int nTrieda);
  static TSYS_ZaznamPopis PopisPrijatej() { return PopisTriedy(nTriedaPrijatej); }
  static TSYS_ZaznamPopis PopisRiadkovPrijatej() { return PopisRiadkov(nTriedaPrijatej); }
  static TSYS_ZaznamPopis PopisPoskytnutej() { return PopisTriedy(nTriedaPoskytnutej); }
  static TSYS_ZaznamPopis PopisRiadkovPoskytnutej() { return PopisRiadkov(nTriedaPoskytnutej); }

  // A received advance's document (output VAT); else a provided advance's.
  bool Prijata() const { return nCislo_triedy == nTriedaPrijatej; }
  // The advance's and the header's type: "I" received, "U" provided.
  static QString TypTriedy(int nTrieda) { return nTrieda == nTriedaPrijatej ? QStringLiteral("I") : QStringLiteral("U"); }
  // The side of the line's VAT code and VAT record: "VYS" or "VST".
  static QString StranaTriedy(int nTrieda) { return nTrieda == nTriedaPrijatej ? QStringLiteral("VYS") : QStringLiteral("VST"); }

  // The document is in the main currency (by its currency's code).
  bool HlavnaMenaDokladu() const;
  // The class's descriptions, by the class the record was made for.
  void Vytvor() override;

  // Header and rate fields from advance nZaloha; false after a reported failure.
  bool NacitajZalohu(int nZaloha);
  // The VAT date of the line, determined once per document edit (invalid: not yet).
  const QDate& DatumDPH() const { return dDatumDPH; }
  // The VAT date, when not determined yet: a received advance's is its supply date;
  // a provided advance's by the supply and control-statement dates, else by the
  // recording and supply dates.
  void UrciDatumDPH();
  // The header's base and VAT: the sums of the document's VAT records.
  bool PrepocetSumy();

protected:
  // A new document (dated by the description with the working date): the main
  // currency at rate 1, nothing summed, the class's type and its control-statement code.
  bool FAfterReset() override;
  // A loaded or saved document determines its VAT date afresh at its next line.
  bool FAfterRetrieve() override;
  bool FAfterCommit() override;
  // The advance, the recording and issue dates (a received advance's in the year)
  // and the text, in this order.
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
  // A document whose VAT record lies in a closed VAT period, which is posted, or
  // whose advance has been drawn from is not deleted; deleting one deletes the VAT
  // record of its line and frees its advance for another tax document.
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  QDate dDatumDPH;
  // The advance may still take this document: of the class's kind, undrawn and
  // without another tax document; read locked for the save.
  bool ZalohaVolna(int nZaloha);
};
