#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// The bank accounts of an employee (class 929), one record per employee, a line per
// account: "M1" the account the net pay is sent to, a deduction type's letter and a
// digit the account of the standing deductions of that type and ordinal. An account
// is a domestic number with its bank or an IBAN; a number and bank without an IBAN
// get the Slovak IBAN before they are saved. An account that a deduction line of the
// employee (of any month, year or kind) still names cannot be deleted. Every save
// and every line deletion marks the employee's pay to be computed again.
class TMZD_UctyZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 929;

  TMZD_UctyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // Does a deduction line of employee nPracovnik name the account sKod (its
  // deduction type's letter and its ordinal)? Raises EKolmar on a database error.
  bool PouzivaZrazka(int nPracovnik, const QString& sKod);

protected:
  // The employee's pay is to be computed again (a failure to mark it does not stop the save).
  bool FBeforeUpdate() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;
  // The account validation and the IBAN.
  bool FKontrolaPolozka() override;
};
