#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <QDate>

// An employee's children (class 904), one record per employee: a line per child
// with the tax bonus claimed or not, the header counting the children and those
// with the bonus, and the period in which the employee cared for a child under six
// or a severely disabled minor child. A child's line number is its identity for
// the tax-bonus records (class 903), so a child with one of them stays. Every save
// marks the employee's pay to be computed again.
class TMZD_DetiZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 904;

  TMZD_DetiZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The child's birth number: "yymmdd" of the date of birth, the month raised by 50
  // for a girl ("Z"), then the four digits typed.
  static QString RodneCislo(const QDate& dNarodenie, const QString& sPohlavie, const QString& sKoniec);
  // The monthly amount is shown in year nRok with payroll month nMesiac: before
  // July 2022.
  static bool ZobrazitCiastku(int nRok, int nMesiac);
  // The monthly tax bonus of the stored children with the bonus claimed, in payroll
  // month nMesiac of year nRok at nOdpDieta per child. Raises EKolmar.
  Currency MesacnaCiastka(int nRok, int nMesiac, const Currency& nOdpDieta);
  // The counts of the header from its stored lines; false after a reported failure.
  bool PrepocetHlavicky();

protected:
  bool FBeforeUpdate() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  // A child fewer changes the tax bonus: the pay is to be computed again too.
  bool FAfterDeletePolozka() override;
};
