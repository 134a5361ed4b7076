#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

// A bank statement (class 22, ksz.bankove_vypisy_hlavicka with its lines in
// ksz.bankove_vypisy_polozka), wherever it is saved: what went through one own bank
// account, one line per turnover with its operation code (UCT_Operacia.h).
//
// A new statement belongs to the account whose folder it is in: it takes the
// account, its currency with the currency's unit count and the working date; in
// the main currency its rate is 1 for 1 unit. Lines are added only to a dated
// statement of the working year, and to one in another currency only with its rate
// date, rate and unit count; the rate date of a main-currency statement is its date.
// The header's inflows and outflows are the sums of its stored lines, after every
// save and every deletion of a line.
//
// A saved line keeps the registers in step, in its save's transaction: an I or U
// line its payment record (and the line takes its amounts back from it), any other
// line its VAT record while the statement's VAT period is open (the amounts of both
// currencies made to agree, gross of VAT); an R or Z line, and an I or U line paying
// an advance invoice, its advance record in the drawing currency; an inserted S or T
// line draws its amount from its advance. A line whose advance was drawn from or got
// a tax document is neither changed nor deleted. A deleted line takes its records
// along and gives back what it drew.
class TUCT_BankaZaznam : public TUCT_DokladUctZaznam {
public:
  static constexpr int nTrieda = 22;

  TUCT_BankaZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The statement is not in the main currency (its code differs from the main
  // currency's, an empty one too).
  bool Cudzia() const;
  // prijem, vydaj and their _cm twins from the statement's stored lines; false after
  // a reported failure.
  bool PrepocitajHlavicku();

  // The open invoice of the current I, U, + or - line whose variable symbol (without
  // its trailing blanks) is the line's trimmed symbol, of the line's partner when it
  // has one; never an advance invoice. 0 when none or several fit, -1 after a
  // reported failure.
  int HladajParovy();
  // The line pays or collects document nDoklad: its amounts become the document's
  // unpaid sum in the statement's currency and the main one, the symbol and text the
  // document's, the partner the document's when the line has none; + becomes I and
  // - becomes U, and what a paying line does not carry is cleared. False when the
  // sum cannot be read: the symbol, the paired document and the amounts are cleared.
  bool VyberParovy(int nDoklad);

  // What line nRiadok (operation sOperacia) of statement nVypis in currency nMena
  // left in the registers goes: its advance record (refused once drawn from or with
  // a tax document), its VAT record, its payment record, and what it drew from
  // advance nZaloha (nSumaCM in the statement's currency) goes back. False after a
  // reported failure; the caller's transaction rolls it all back.
  static bool VymazRiadok(int nVypis, int nRiadok, const QString& sOperacia, int nZaloha, const Currency& nSumaCM,
                          int nMena);

protected:
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;

private:
  TSYS_Field& PoleRiadku(const char* sPole) { return Polozka.FieldByName(QString::fromLatin1(sPole)); }
  QString Operacia() { return PoleRiadku("OPERACIA").AsString().trimmed(); }
  bool KontrolaDatumuRiadku();
  bool KontrolaSumyRiadku(const QString& sOperacia);
  bool KontrolaPartnera(const QString& sOperacia);
  // The saved line's amounts and VAT record (a payment record for I and U, paying pParovy).
  bool UlozSumyRiadku(const QString& sOperacia, const TPlatenyDoklad* pParovy);
  // The advance's amount in its currency mena_r, its rate and unit count.
  bool SumaZalohy(Currency& nKurz, Currency& nPocet);
  // An inserted S or T line draws its amount from its advance.
  bool CerpajZalohu();
};
