#pragma once
#include "money/UCT_PenaznyZaznam.h"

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
class TUCT_BankaZaznam : public TUCT_PenaznyZaznam {
public:
  static constexpr int nTrieda = 22;

  TUCT_BankaZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // prijem, vydaj and their _cm twins from the statement's stored lines; false after
  // a reported failure.
  bool PrepocitajHlavicku() override;
  bool PripocitajRiadky();

protected:
  // A line: dated and converted by its own fields, paired with its own partner.
  bool FBeforeResetPolozka() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  void NastavPartnera(int nPartner) override;
  // The header: its account, its date and the sums of its lines.
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;

private:
  bool KontrolaDatumuRiadku();
  bool KontrolaSumyRiadku(const QString& sOperacia);
  // The advance's amount in its currency mena_r, its rate and unit count.
  bool SumaZalohy(Currency& nKurz, Currency& nPocet);
};
