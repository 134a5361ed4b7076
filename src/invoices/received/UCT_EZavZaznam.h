#pragma once
#include "invoices/UCT_FakturaZaznam.h"
#include "system/data/connection/SYS_Params.h"

// A received invoice (class 32, ksz.zavazky_hlavicka with typ "F"), wherever it is
// saved: a header with the supplier and its bank data, the supplier's invoice number
// (the variable symbol payments pair by), the dates of delivery, issue, receipt and
// due date, currency and rate and the control-statement data; ordinary lines (an
// amount without VAT when they have a VAT code, with the deduction code odsek) and
// lines drawing a provided advance (a negative amount including VAT).
//
// Every save keeps the header's sums with the lines and their VAT records, marks a
// negative invoice as corrective and moves the VAT records to the invoice's VAT date
// (DatumDPH: the delivery date, or the receipt date by the year's window of days,
// asked where the two dates leave a choice). A saved line writes its VAT record of
// input VAT with its deduction code: "1" the whole VAT deductible, "2" none, "3"
// the VAT times the year's coefficient; a new drawing line draws its amount from
// the provided advance, which its deletion gives back.
//
// What a shown form adds (the VAT period's question, the settlement of an advance
// residue, the warnings of the control-statement codes) runs only while bVizualny.
class TUCT_EZavZaznam : public TUCT_FakturaZaznam {
public:
  static constexpr int nTrieda = 32;

  TUCT_EZavZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The VAT date of the invoice, settled when not yet (the user chooses where the
  // control statement's date or the receipt date leaves the period open).
  QDate DatumDPH();
  // Forgets the VAT date: the dates it follows changed.
  void ZabudniDatumDPH() { dDatumDPH = QDate(); }

  // What a choice of a lookup brings (the form's AfterCiselnik, code alike).
  // The supplier: its bank data, VAT number, constant symbol and control-statement
  // code, with a warning when the register of VAT payers found its account invalid.
  void VyberPartnera(int nPartner);
  void VyberMenu(int nMena);
  void VyberPovodnuFakturu(int nFaktura);
  // The line's VAT code; an empty deduction code becomes "1".
  void VyberSadzbu(int nSadzba);
  // The line draws advance nZaloha: its text, VAT code, deduction code and undrawn rest.
  void VyberZalohu(int nZaloha);
  // The line draws nothing any more: its text, VAT and amounts are cleared.
  void ZrusZalohu();
  // The dates and symbols that follow, as their editors are left.
  void PoDatumeDodania();
  void PoDatumeVyhotovenia();
  void PoVariabilnomSymbole();
  void PoPoradovomCisle();

  // The IBAN (stored in capitals without blanks) is valid, and one that is set has
  // its bank; false after the reported refusal.
  bool KontrolaIBANBanky();

  // The pick of a line's VAT code: input codes other than "012" valid on the
  // delivery date (of the corrected invoice when there is one), bound as
  // ParametreKodovDPH gives.
  static QString FilterKodovDPH();
  TSYS_Params ParametreKodovDPH() const;

protected:
  // The descriptions received invoices and advance invoices share over the payable
  // tables: the header's columns (with the class's own aVlastne) and lookups, the
  // partner's VAT number read from the partner; the lines' columns (with aVlastne),
  // lookups and the VAT read from the line's VAT record.
  static TSYS_ZaznamPopis HlavickaZavazku(const QStringList& aVlastne);
  static TSYS_ZaznamPopis RiadkyZavazku(const QStringList& aVlastne);
  // The defaults every new payable document of this kind takes: the main currency,
  // the dates of the working date with the due date two weeks on, zero sums, not
  // corrective, typ sTyp.
  void PredvolbyZavazku(const QString& sTyp);

  // Where a received invoice and an other payable (TUCT_EZavIneZaznam) part: the
  // kind whose control-statement code the year proposes; whether the issue date must
  // lie in the accounting year; whether the control statement's date may move the
  // VAT date; whether a line without VAT but with code "B2" is warned of.
  virtual QString DruhKV() const { return QStringLiteral("EZAV"); }
  virtual bool KontrolaRokaVyhotovenia() const { return true; }
  virtual bool DatumDPHPodlaKV() const { return true; }
  virtual bool VarovanieB2() const { return true; }
  // The corrected invoice, 0 for none or a document without one.
  int PovodnaFaktura() const;

  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FAfterDeletePolozka() override;

private:
  QDate dDatumDPH; // the VAT date of the invoice being edited; invalid: not settled
};
