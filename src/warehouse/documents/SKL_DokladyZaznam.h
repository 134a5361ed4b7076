#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <QHash>
#include <optional>

// A stock document (class 707): one movement of goods in one store (the store whose
// folder the document is filed in), a receipt, an issue, a transfer or a
// revaluation, with a line per material. The kind's type decides the rest: issues
// ("5" to "8") take the card's unit price, a sale ("5") carries a sale price with
// discount and VAT, a consumption ("6") a surcharge, a revaluation ("9") no quantity.
//
// What holds in every checked save, by the form or by code: the header's date in the
// working year and its movement kind, the line's material, quantity, unit and unit
// price and, in double-entry books, its accounts with what they require; one line
// per material in a document (checked under the document's lock); an issue that
// takes a card's whole quantity takes the card's whole value; the header's stock
// value is the sum of the line values. The line value itself and the reactions to a
// chosen material are the shown form's: code sets them and they are kept.
//
// Only a document entered in both states ("Z") changes, gets or loses lines and may
// be deleted; deleting an unrealised reversal gives the quantities it reversed back
// to the lines of the reversed document, which is then realised ("R") again, or
// partly reversed ("C") while another reversal of it is left.
class TSKL_DokladyZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 707;
  TSKL_DokladyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The type of the header's movement kind ("1" to "9"; empty without a kind), read
  // once per kind.
  QString TypPohybu();
  bool Vydaj(); // types "5" to "8"

  // The value of a quantity at a unit price: the product kept to four decimals
  // (ties to even), then to cents (halves away from zero).
  static Currency Hodnota(const Currency& nMnozstvo, const Currency& nJednCena);
  // pPercento % of nZaklad in cents (halves away from zero).
  static Currency Percento(const Currency& nZaklad, const Currency& nPercento);
  // The sale block of a line: the price after the discount, the VAT amount at
  // nSadzba % (four decimals, ties to even, then cents) and the price with VAT.
  struct TPredaj {
    Currency nPoZlave, nSumaDph, nCelkom;
  };
  static TPredaj Predaj(const Currency& nPredCena, const Currency& nZlava, const Currency& nSadzba);

  // The edited line's value from its quantity and unit price, and its surcharge; a
  // revaluation's value is the change of the card's value to na_sklade × unit price.
  void VypocetHodnoty();
  // The edited line's sale block at the VAT percentage of its rate (0 without one).
  void VypocetPredaja();
  // The edited line takes material nMaterial as the form proposes it: accounts from
  // the posting rule, the card's quantity, unit, VAT rate and unit price (an issue's
  // the card's, else the last receipt's), the surcharge and the sale price. False,
  // with the material cleared, for an issue of a material without stock in the store.
  // pVolba: the answer of the choice's read (VolbaMaterialu) that travelled with the
  // look-up, where the card and accounts come from when it holds the material.
  bool VyberMaterialu(int nMaterial, const TSYS_Result* pVolba = nullptr);
  // The card and accounts of each candidate of a look-up's read kandidati in this
  // document's store and kind, to travel with the look-up (TSYS_BaseForm::CitaniaVolby).
  std::optional<TSYS_Connection::TRead> VolbaMaterialu(const TSYS_Connection::TRead& kandidati);
  // The card's unit is set: the unit of a line is then not typed.
  bool bMjKarty = false;

  // Another line of document nDoklad than line nRiadok holds material nMaterial,
  // read under the lines' lock; false after a reported failure.
  bool ExistujeMaterial(int nMaterial, int nDoklad, int nRiadok, bool& bChyba);
  // The read of ExistujeMaterial, which the save's first trip asks ahead.
  static TSYS_Connection::TRead CitanieMaterialu(int nMaterial, int nDoklad, int nRiadok);
  // The document is of the session's year, as loaded (a new one: as started).
  bool RokDokladuPlati() const;

protected:
  QList<TSYS_Connection::TRead> CitaniaUlozenia() const override;
  bool FCanEdit(bool bPolozka) override;
  bool FAfterReset() override;
  bool FAfterRetrieve() override;
  bool FKontrola() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FBeforeDeletePolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;
  bool FAfterDelete() override;

private:
  // The header's date and movement kind, in the order of the checks.
  bool KontrolaHlavicky();
  // Refusal of a change of a posted or no longer entered document; sCo names what.
  bool KontrolaStavu(const char* sZauctovany, const char* sNezapisany);
  Currency Riadok(const char* sPole) { return PoleRiadku(sPole).AsCurrency(); }
  int nPohybTypu = -1; // the kind whose type sTyp is
  QString sTyp;
  int nCS_Storno = 0; // the document the deleted reversal reverses

  // The analytics account nUcet requires; a record written by code (a reversal, a
  // card change) reads each account once, a shown one once per document it starts
  // or opens, so that another session's change is taken at the next document.
  QString Analytika(int nUcet);
  QHash<int, QString> aAnalytika;
};
