#pragma once
#include "invoices/UCT_FakturaZaznam.h"

// An issued invoice (class 31, ksz.pohladavky_hlavicka with typ "F"), wherever it
// is saved: a header with partner, symbols, four dates, currency and rate, the
// partner's data as issued, the texts and the control-statement data; lines of
// three kinds: ordinary lines (an amount without VAT when they have a VAT code),
// lines drawing a received advance (a negative amount including VAT) and the one
// rounding line ("Zaokrúhlenie"), which the save keeps.
//
// Every save and every deletion of a line keeps the header's sums with the lines
// and their VAT records (PrepocetStavu). A saved line writes its VAT record of output VAT in the VAT period of
// the invoice's VAT date; a new drawing line draws its amount from the advance,
// which its deletion gives back. The save also keeps the rounding line
// (ZaokruhliFakturu; the year's rounding template is required even when rounding
// is off), marks a negative invoice as corrective, moves the VAT records to the VAT
// date and builds the PAY by square text of own bank account 1.
//
// What a shown form adds (the questions and warnings of the VAT period, the
// settlement of an advance residue, the pairing of waiting payments) runs only
// while bVizualny.
class TUCT_EpohZaznam : public TUCT_FakturaZaznam {
public:
  static constexpr int nTrieda = 31;

  TUCT_EpohZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // Keeps the rounding line of invoice nDoklad at rate nKurz for nPocetMeny units
  // and recomputes the sums; false after a reported failure.
  bool ZaokruhliFakturu(int nDoklad, const Currency& nKurz, const Currency& nPocetMeny);
  // The VAT date of the invoice, settled when not yet (the user chooses between the
  // delivery date's and the control statement's period when they differ).
  virtual QDate DatumDPH();
  // Forgets the VAT date: the dates it follows changed.
  void ZabudniDatumDPH() { dDatumDPH = QDate(); }

  // What a choice of a lookup brings (the form's AfterCiselnik, code alike).
  void VyberPartnera(int nPartner);
  void VyberMenu(int nMena);
  void VyberText(bool bZa, int nText);
  void VyberPovodnuFakturu(int nFaktura);
  // The dates that follow the event date, the issue date and the delivery date, and
  // the symbols that follow the variable symbol, as their editors are left.
  void PoDatumePripadu();
  void PoDatumeVyhotovenia();
  void PoDatumeDodania();
  void PoVariabilnomSymbole();



protected:
  // The descriptions issued invoices and advance invoices share over one pair of
  // tables. HlavickaFaktury: the header's shared columns with the class's own
  // (aVlastne before externe_id and qr_kod, aPo after them) and the shared lookups;
  // the class adds its own lookups, then DokonciHlavicku describes the shared fields
  // and the class's own amounts and dates, and marks what a copy starts anew.
  // RiadkyFaktury: the lines' shared columns with aVlastne, the lookups and the VAT
  // read from the line's VAT record; DokonciRiadky their amounts and formats.
  static TSYS_ZaznamPopis HlavickaFaktury(const QStringList& aVlastne, const QStringList& aPo);
  static TSYS_ZaznamPopis RiadkyFaktury(const QStringList& aVlastne);
  // The defaults every new receivable document takes: the main currency, the dates
  // of the working date, the due date 14 days later, zero sums, not corrective, typ
  // sTypDokladu.
  void PredvolbyDokladu(const QString& sTypDokladu);
  // What an invoice sent for payment adds: constant symbol 0308, the default bank
  // account, payment method and texts.
  void PredvolbyUhrady();
  // The header checks of a save, in their order; sBezPartnera is the message
  // without a partner.
  bool KontrolaHlavicky(const QString& sBezPartnera);
  // The rates of a line's VAT date dDPH: those of the corrected invoice's delivery, if any.
  QDate DatumSadzieb(const QDate& dDPH);
  // The variable symbol proposed for event date dPripad and the document's number.
  virtual QString NovyVariabilnySymbol(const QDate& dPripad) const;
  // The rounding line is posted (it needs the year's rounding template).
  virtual bool ZaokruhlenieUctovane() const { return true; }
  // A chosen partner brings its late-payment interest.
  virtual bool PenalOdPartnera() const { return true; }
  // A chosen partner brings its name, address, numbers and constant symbol into the
  // document; else only its VAT number.
  virtual bool UdajePartnera() const { return true; }
  // The kind of document whose control-statement code the year's configuration keeps.
  virtual QString DruhKodKV() const { return QStringLiteral("EPOH"); }
  // A shown form warns of a line without VAT code in a control-statement section that needs one.
  virtual bool UpozornenieKoduKV() const { return true; }
  // The message of a save without a partner.
  virtual QString BezPartnera() const { return QStringLiteral("Obchodní partner je povinný údaj !"); }
  // Days to the due date: the partner's payment term, 14 without a partner.
  int DniSplatnosti();
  // The PAY by square text into QR_KOD (a failure only warns).
  void UlozQRKod();

  // The lines; a deleted one writes the PAY by square text anew.
  bool FBeforeResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FAfterDeletePolozka() override;
  // The header.
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;

private:
  QDate dDatumDPH;       // the VAT date of the invoice being edited; invalid: not settled

  // ---- the year's shared accounts and the bank account asked in the save's first trip
protected:
  // Every save of an invoice whose rounding is posted rounds it by the template of the
  // year's shared accounts, and every save makes its payment payload by the firm's
  // bank account: a new invoice asks the accounts in its first trip (a stored one's
  // saves ask them ahead by the saves before), every save the bank account, which the
  // saves before ask ahead only once two of them asked it alike.
  QList<TSYS_Connection::TRead> CitaniaUlozenia() const override;
};
