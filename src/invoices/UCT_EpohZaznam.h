#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

#include <QDate>

// An issued invoice (class 31, ksz.pohladavky_hlavicka with typ "F"), wherever it
// is saved: a header with partner, symbols, four dates, currency and rate, the
// partner's data as issued, the texts and the control-statement data; lines of
// three kinds: ordinary lines (an amount without VAT when they have a VAT code),
// lines drawing a received advance (a negative amount including VAT) and the one
// rounding line ("Zaokrúhlenie"), which the save keeps.
//
// Every save and every deletion of a line keeps the header's sums with the lines
// and their VAT records (PrepocetStavu): fakt_suma the lines without VAT code or
// advance plus base and VAT of the VAT records not drawing an advance, zaloha_suma
// the drawing lines, suma their sum, neuhr_suma what is left of suma after what
// was paid. A saved line writes its VAT record of output VAT in the VAT period of
// the invoice's VAT date; a new drawing line draws its amount from the advance,
// which its deletion gives back. The save also keeps the rounding line
// (ZaokruhliFakturu; the year's rounding template is required even when rounding
// is off), marks a negative invoice as corrective, moves the VAT records to the VAT
// date and builds the PAY by square text of own bank account 1.
//
// What a shown form adds (the questions and warnings of the VAT period, the
// settlement of an advance residue, the pairing of waiting payments) runs only
// while bVizualny.
class TUCT_EpohZaznam : public TUCT_DokladUctZaznam {
public:
  static constexpr int nTrieda = 31;

  TUCT_EpohZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();
  // The line's field sStlpec (dph, dph_cm) read from its VAT record.
  static QString DPHRiadku(const QString& sStlpec);

  // The invoice is in a foreign currency (its MENA_REFER is not the main one).
  bool Cudzia() const;
  // The header's sums from the stored lines and VAT records; false after a reported failure.
  bool PrepocetStavu();
  // Keeps the rounding line of invoice nDoklad at rate nKurz for nPocetMeny units
  // and recomputes the sums; false after a reported failure.
  bool ZaokruhliFakturu(int nDoklad, const Currency& nKurz, const Currency& nPocetMeny);
  // The VAT date of the invoice, settled when not yet (the user chooses between the
  // delivery date's and the control statement's period when they differ).
  QDate DatumDPH();
  // Forgets the VAT date: the dates it follows changed.
  void ZabudniDatumDPH() { dDatumDPH = QDate(); }

  // What a choice of a lookup brings (the form's AfterCiselnik, code alike).
  void VyberPartnera(int nPartner);
  void VyberMenu(int nMena);
  void VyberText(bool bZa, int nText);
  void VyberPovodnuFakturu(int nFaktura);
  // The line draws advance nZaloha: its text, VAT code and the undrawn rest.
  void VyberZalohu(int nZaloha);
  // The line's account, unit and activity from the first row of template nKontacia.
  void VyberKontaciu(int nKontacia);
  // The line draws nothing any more.
  void ZrusZalohu();
  // The line's amount from quantity and unit price, when both are set (with
  // bAjNulova also when one is zero, which makes it 0.00).
  void SumaRiadku(bool bAjNulova = false);
  // The dates that follow the event date, the issue date and the delivery date, and
  // the symbols that follow the variable symbol, as their editors are left.
  void PoDatumePripadu();
  void PoDatumeVyhotovenia();
  void PoDatumeDodania();
  void PoVariabilnomSymbole();

  // What line nRiadok of invoice nDoklad (currency nMena) holds elsewhere, as the line
  // goes: the amount nSumaCM it drew from advance nZaloha (0: none; with the line's
  // VAT when bSDPH) goes back first, then its VAT record. False after a reported
  // failure.
  static bool VratRiadok(int nDoklad, int nRiadok, int nMena, int nZaloha, const Currency& nSumaCM, bool bSDPH);

  // The payment state of the header: "Neuhradený" ... "Nadmerne uhradený".
  static QString StavUhrady(const Currency& nSuma, const Currency& nNeuhradene, bool bNovy);

protected:
  // The descriptions issued invoices and advance invoices share over one pair of
  // tables. HlavickaFaktury: the header's shared columns with the class's own
  // (aVlastne before externe_id and qr_kod, aPo after them) and the shared lookups;
  // the class adds its own lookups, then DokonciHlavicku describes the shared fields
  // and the class's own amounts and dates, and marks what a copy starts anew.
  // RiadkyFaktury: the lines' shared columns with aVlastne, the lookups and the VAT
  // read from the line's VAT record; DokonciRiadky their amounts and formats.
  static TSYS_ZaznamPopis HlavickaFaktury(const QStringList& aVlastne, const QStringList& aPo);
  static TSYS_ZaznamPopis DokonciHlavicku(TSYS_ZaznamPopis p, const QStringList& aSumy, const QStringList& aDatumy,
                                          const QStringList& aNekopirovane);
  static TSYS_ZaznamPopis RiadkyFaktury(const QStringList& aVlastne);
  static TSYS_ZaznamPopis DokonciRiadky(TSYS_ZaznamPopis p);
  // The defaults every new receivable document of this kind takes: the main
  // currency, constant symbol 0308, the dates of the working date, zero sums, not
  // corrective, typ sTypDokladu, the default bank account, payment method and texts.
  void PredvolbyDokladu(const QString& sTypDokladu);
  // The header checks of a save, in their order; sBezPartnera is the message
  // without a partner.
  bool KontrolaHlavicky(const QString& sBezPartnera);
  // The line's unit price in the other currency, from its amount and quantity.
  void JednotkovaCenaRiadku();
  // The variable symbol proposed for event date dPripad and the document's number.
  virtual QString NovyVariabilnySymbol(const QDate& dPripad) const;
  // The rounding line is posted (it needs the year's rounding template).
  virtual bool ZaokruhlenieUctovane() const { return true; }
  // A chosen partner brings its late-payment interest.
  virtual bool PenalOdPartnera() const { return true; }
  // Days to the due date: the partner's payment term, 14 without a partner.
  int DniSplatnosti();
  // Moving dependent dates of an existing invoice is the year's choice.
  bool PrepocitatDatumy();
  // Event date inside the accounting year (the first year takes earlier years too).
  bool DatumVRoku(const QDate& d) const;
  // The PAY by square text into QR_KOD (a failure only warns).
  void UlozQRKod();
  TSYS_Field& PoleRiadku(const char* s) { return Polozka.FieldByName(QString::fromLatin1(s)); }

  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;

private:
  QDate dDatumDPH;       // the VAT date of the invoice being edited; invalid: not settled
  Currency nSumaZalohy;  // main-currency amount drawn by the line saved last
  Currency nSumaRoz;     // the residues parked on the lines before a line is deleted
};
