#pragma once
#include "system/data/records/SYS_Zaznam.h"

#include <QDate>
#include <memory>
#include <vector>

// An employee of the payroll (class 902), wherever he is saved: his personal data,
// the register's personal number and display name, and the birth number kept in
// two halves while it is edited (rodne1 the date part, rodne2 the four digits
// after the slash), joined before every save. A new employee gets, in his save's
// transaction, one record of each payroll input an employee must have (contracts,
// wage data, children, the month's sick leave and deductions, bank accounts, the
// annual tax settlement), so that every payroll screen finds one to open; when one
// of them cannot be saved, nothing of the employee is.
class TMZD_ZakladneZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 902;

  TMZD_ZakladneZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The display name: surname and first name, then ", " and the title when there is one.
  static QString Nazov(const QString& sPriezvisko, const QString& sMeno, const QString& sTitul);
  // The date part of the birth number: "yymmdd", the month raised by 50 for a woman ("Z").
  static QString Rodne1(const QDate& dNarodenie, const QString& sPohlavie);
  // Composes the display name from the name fields.
  void SkladajNazov();
  // Derives rodne1 from the date of birth (nothing while it is empty).
  void OdvodRodne1();

protected:
  // The closed payroll year refuses a new employee; then the required fields in the
  // clerk's order; a birth number that fails its check only warns.
  bool FKontrola() override;
  // A new employee's records of the other payroll classes; the pay to be computed.
  bool FBeforeUpdate() override;

private:
  bool VytvorPridruzene();
  // The records of the other classes a new employee gets, in their order.
  std::vector<std::unique_ptr<TSYS_Zaznam>> aPridruzene;

protected:
  // A deleted employee takes his records of every payroll class with him; one paid
  // outside the payroll month is refused (TMZD_VyradeniePracovnikov).
  bool FBeforeDeleteInTrans(int nCislo) override;
};
