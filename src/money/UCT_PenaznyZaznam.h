#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

// What a bank statement and a cash document share: documents of money that went
// through one own bank account or cash desk, one line per movement with its
// operation code (UCT_Operacia.h). A line pays or collects an invoice (I, U), makes
// an advance (R, Z), returns one (S, T), moves money in transit (P, V) or is booked
// directly (+, -). The partner and the dates a line is paired and drawn with are
// where each document keeps them: on the statement's line, on the cash document's
// header.
class TUCT_PenaznyZaznam : public TUCT_DokladUctZaznam {
public:
  // The document is not in the main currency (its code differs from the main
  // currency's, an empty one too).
  bool Cudzia() const;

  // The open invoice of the current I, U, + or - line whose variable symbol (without
  // its trailing blanks) is the line's trimmed symbol, of the line's partner when it
  // has one; never an advance invoice. 0 when none or several fit, -1 after a
  // reported failure.
  int HladajParovy();
  // The line pays or collects document nDoklad: its amounts become the document's
  // unpaid sum in the document's currency and the main one, the symbol and text the
  // document's, the partner the document's when there is none; + becomes I and -
  // becomes U, and what a paying line does not carry is cleared. False when the sum
  // cannot be read: the symbol, the paired document and the amounts are cleared.
  bool VyberParovy(int nDoklad);

  // What line nRiadok (operation sOperacia) of document nDoklad in currency nMena
  // left in the registers goes: its advance record (refused once drawn from or with
  // a tax document), its VAT record, its payment record, and what it drew from
  // advance nZaloha (nSumaCM in the document's currency) goes back. False after a
  // reported failure; the caller's transaction rolls it all back.
  static bool VymazRiadok(int nDoklad, int nRiadok, const QString& sOperacia, int nZaloha, const Currency& nSumaCM,
                          int nMena);

  // The partner the current line is paired and drawn with.
  int PartnerRiadku() { return PoleDokladu(oPolia.sPartner).AsInteger(); }
  // The date of the current line: of its VAT and its pick lists.
  QDate DatumRiadku() { return PoleDokladu(oPolia.sDatum).AsDate(); }
  // The rate date the current line is converted at.
  QDate DatumKurzuRiadku() { return PoleDokladu(oPolia.sDatumKurzu).AsDate(); }

  // The header's sums from the stored lines; false after a reported failure.
  virtual bool PrepocitajHlavicku() = 0;

protected:
  // Where a document keeps what its lines are paired, dated and converted by, and
  // how the VAT record of a line that pays nothing is made.
  struct TPolaRiadku {
    bool bNaRiadku;          // the fields are the line's (a statement), else the header's
    const char* sDatum;      // the line's date
    const char* sPartner;    // the partner
    const char* sDatumKurzu; // the rate date
    bool bSDPH;              // the line's amount is gross of VAT, else its base
    bool bZnamienkoSmeru;    // an outflow's VAT record is "-", else only a "-" line's
  };
  explicit TUCT_PenaznyZaznam(const TPolaRiadku& polia) : oPolia(polia) {}

  QString Operacia() { return PoleRiadku("OPERACIA").AsString().trimmed(); }
  // The editor the partner checks send the user to.
  static QString PolePartnera() { return QStringLiteral("partner_refer"); }
  // An empty partner becomes nPartner, the partner of the paired document.
  virtual void NastavPartnera(int nPartner) = 0;

  // The save of a line: refused while its stored advance was drawn from
  // (KontrolaCerpanejZalohy); the document an I or U line pays read once into
  // parovy, for the payment and the advance; then the line's amounts and records:
  // an I or U line's payment record, from which the line takes its amounts back,
  // any other line's VAT record while the document's VAT period is open. False
  // after a reported failure.
  bool UlozSumyRiadku(const QString& sOperacia, std::optional<TPlatenyDoklad>& parovy);
  bool FAfterDeletePolozka() override { return PrepocitajHlavicku(); }

  // Before a line of a document in another currency: its rate date, rate and unit
  // count; a main-currency document without rate date takes dDatum as its rate date.
  bool KontrolaKurzu(const QDate& dDatum);
  // The line checks of the partner, the symbol and the advance an operation needs.
  bool KontrolaPartnera(const QString& sOperacia);
  // A stored Z, R, I or U line whose advance was drawn from or got a tax document
  // is not changed.
  bool KontrolaCerpanejZalohy(const QString& sOperacia);
  // An inserted S or T line draws its amount from its advance.
  bool CerpajZalohu();
  bool FBeforeDeletePolozkaInTrans() override;
  // A document is deleted with what its lines left in the registers (VymazRiadok);
  // refused, before anything is touched, while its VAT record lies in a closed VAT
  // period, while it is posted, and while an advance one of its lines made has been
  // drawn from or has a tax document.
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

  // The failures of a delete, %1 the document's code: "Chyba pri vymazaní … č. %1 !"
  // and "Vymazanie položiek … č. %1 nebolo úspešné !".
  QString sChybaVymazu, sChybaPoloziekVymazu;

private:
  TPolaRiadku oPolia;
  TSYS_Field& PoleDokladu(const char* sPole) { return oPolia.bNaRiadku ? PoleRiadku(sPole) : Pole(sPole); }

  // ---- the line's closed-period check asked in the save's first trip
protected:
  // A payment's line (I, U) checks no closed VAT period.
  QList<TSYS_Connection::TRead> CitaniaUlozenia() const override;
};
