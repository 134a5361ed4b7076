#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

#include <QDate>
#include <optional>

// What the invoices of both sides share, issued (receivables) and received
// (payables), over their pair of tables: a header with partner, symbols, dates,
// currency and rate and the sums fakt_suma, zaloha_suma, suma and neuhr_suma in
// both currencies; lines that are ordinary (an amount without VAT when they have a
// VAT code) or draw an advance of the partner (a negative amount including VAT).
//
// The sums follow the stored lines and VAT records (PrepocetStavu): fakt_suma the
// lines without VAT code or advance plus base and VAT of the VAT records not
// drawing an advance, zaloha_suma the drawing lines, suma their sum, neuhr_suma
// what is left of suma after what was paid. A deleted line gives its drawing back
// and loses its VAT record.
class TUCT_FakturaZaznam : public TUCT_DokladUctZaznam {
public:
  // The side an invoice stands on: its tables, the side of the advance and payment
  // registers ("I" receivables, "U" payables) and of its VAT ("+" output, "-" input).
  struct TStrana {
    QString sHlavicka, sPolozka;
    QString sTyp;
    QString sZnamienko;
  };
  static const TStrana& Pohladavky();
  static const TStrana& Zavazky();

  explicit TUCT_FakturaZaznam(const TStrana& strana);

  // The invoice is in a foreign currency (its MENA_REFER is not the main one).
  bool Cudzia() const;
  // The header's sums from the stored lines and VAT records; false after a reported failure.
  // What was paid is what the header's sums say, less the residues (nRozdielPredtym,
  // by default those stored now) that its unpaid sum left out before.
  bool PrepocetStavu(std::optional<Currency> nRozdielPredtym = std::nullopt);
  // The header's sums at its save: when the save writes one new line of a stored
  // invoice and nothing else of its lines, the stored sums moved by what that line
  // and its VAT record add (the same sums, without reading the lines that stay);
  // else PrepocetStavu.
  bool PrepocetStavuUlozenia();
  // The main-currency unpaid sum also leaves out the rate residues settled on the
  // drawing lines (zal_rozdiel): the other receivables and payables count them so.
  virtual bool NeuhradeneBezRozdielu() const { return false; }

  // The line draws advance nZaloha: its text, VAT code and the undrawn rest.
  void VyberZalohu(int nZaloha);
  // The line draws nothing any more.
  void ZrusZalohu();
  // The line's amount from quantity and unit price, when both are set (with
  // bAjNulova also when one is zero, which makes it 0.00).
  void SumaRiadku(bool bAjNulova = false);

  // What line nRiadok of invoice nDoklad (currency nMena) holds elsewhere, as the line
  // goes: the amount nSumaCM it drew from advance nZaloha (0: none; with the line's
  // VAT when bSDPH) goes back first, then its VAT record. False after a reported
  // failure.
  static bool VratRiadok(int nDoklad, int nRiadok, int nMena, int nZaloha, const Currency& nSumaCM, bool bSDPH);

  // The payment state of the header: "Neuhradený" ... "Nadmerne uhradený".
  static QString StavUhrady(const Currency& nSuma, const Currency& nNeuhradene, bool bNovy);
  // A copy of the document takes line QP: not a drawing, not the rounding line, which
  // belong to the document copied.
  static bool KopirovatRiadok(const TSYS_DataSet& QP);

protected:
  // The amounts and dates of a header described by the class (the shared sums and
  // dates with aSumy and aDatumy), the rate's format, the state's choices and what a
  // copy starts anew (aNekopirovane).
  static TSYS_ZaznamPopis DokonciHlavicku(TSYS_ZaznamPopis p, const QStringList& aSumy, const QStringList& aDatumy,
                                          const QStringList& aNekopirovane);
  // The amounts and formats of lines described by the class.
  static TSYS_ZaznamPopis DokonciRiadky(TSYS_ZaznamPopis p);
  // The expression of the header's sums of the VAT records that draw no advance,
  // for header table sHlavicka (a line's: DPHRiadku).
  static QString DPHDokladu(const QString& sHlavicka, const QString& sStlpec);
  // The header's corrected invoice, invoice account and tax number, and its VAT sums
  // in both currencies, over the tables of side strana.
  static TSYS_ZaznamPopis& OdkazyDPHHlavicky(TSYS_ZaznamPopis& p, const TStrana& strana);
  // Lines of side strana: their text, the columns aZaTextom, quantity, prices and
  // amounts, the columns aVlastne, VAT code, posting template, advance and
  // dimensions, and their VAT in both currencies.
  static TSYS_ZaznamPopis RiadkyStrany(const TStrana& strana, const QStringList& aZaTextom,
                                       const QStringList& aVlastne);

  // A new invoice's control-statement code of kind sDruhKV, no further flags, and in
  // double-entry books the year's invoice account sUcetFaktury.
  void PredvolbyKV(const QString& sDruhKV, const QString& sUcetFaktury);
  // A new invoice's due date two weeks after dDnes, zero sums, not corrective, of
  // type sTyp.
  void PredvolbySum(const QDate& dDnes, const QString& sTyp);
  // The header's save after its sums: corrective when its amount is negative, its
  // VAT records moved to VAT date dDPH, and in a shown form the advance residue.
  // False after a reported failure.
  bool UlozStavHlavicky(const QDate& dDPH);
  // A main-currency invoice's rate is 1 for 1 unit at its issue date; another
  // currency's rate is looked up for the rate date typed next.
  void NastavKurzMeny(int nMena);
  // A typed variable symbol: another invoice of the side with the number (of the
  // partner) is told, and the symbol becomes the serial number when that is empty.
  void PoSymboleFaktury();
  // A line may be added: the event date (its required and out-of-year messages are
  // sBezDatumu and sMimoRoka) and the currency with its rate are set.
  bool KontrolaPredRiadkom(const QString& sBezDatumu, const QString& sMimoRoka);
  // Event date inside the accounting year (the first year takes earlier years too).
  bool DatumVRoku(const QDate& d) const;
  // Moving dependent dates of an existing invoice is the year's choice.
  bool PrepocitatDatumy();
  // The line's unit price in the other currency, from its amount and quantity.
  void JednotkovaCenaRiadku();

  // The save of a line: its VAT record (deduction code sOdsek, at VAT date dDPH and
  // the rates of dSadzby), the unit price in the other currency and, when the line is
  // new and draws an advance, the drawing. False after a reported failure.
  bool UlozRiadokFaktury(const QString& sOdsek, const QDate& dDPH, const QDate& dSadzby);
  // After a line went: the sums, the corrective flag and the residue parked on the
  // lines. False after a reported failure.
  bool PoVymazaniRiadku();

  // A new line takes the book text and the control-statement section of the header,
  // which its save edits (its sums change with it).
  bool FAfterResetPolozka() override;
  // The residues parked on the lines, then the drawing and the VAT record of the
  // line that goes.
  bool FBeforeDeletePolozkaInTrans() override;
  // A posted invoice, one in a closed VAT period (both unless bStrazVymazu is off)
  // or one with a paired payment stays.
  bool FBeforeDelete(int nCislo) override;
  // The lines give their drawn amounts back and lose their VAT records.
  bool FBeforeDeleteInTrans(int nCislo) override;

  const TStrana& strana;
  // An invoice that posts nothing (a received advance invoice) is kept from deletion
  // by its payments alone: neither its state nor a closed VAT period keeps it.
  bool bStrazVymazu = true;
  Currency nSumaZalohy;  // main-currency amount drawn by the line saved last
  Currency nSumaRoz;     // the residues parked on the lines before a line is deleted

  // ---- the line's closed-period check asked in the save's first trip
protected:
  // Every line's save checks the closed VAT period; a shown form's save that offers
  // the waiting payments after it reads them, locked, in its first trip.
  QList<TSYS_Connection::TRead> CitaniaUlozenia() const override;
  std::optional<TSYS_Connection::TRead> CitanieSoZaznamom() const override;

public:
  // The side ("I", "U") whose waiting payments a shown form's save offers after it
  // (ParujUhrady); empty where none are offered.
  QString sParovanie;
};
