#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// A pension insurance record sheet (ELDP, class 936): what the employer sends the
// Social Insurance Agency for one employee and contract. The header keeps the
// employer, the insured person, the insurance relation's dates and the contact
// person as they were copied when the sheet was made; a line is one insured period
// of a calendar year with its old-age assessment base and the excluded days.
// Sheets are made by function 132 (TMZD_VytvorenieELDP) or by hand, and written by
// function 133 into the agency's file.
class TMZD_ELDPZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 936;
  static constexpr int nZlozka = 937;

  TMZD_ELDPZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // Fills the header from employee nPracovnik: the firm and the payroll
  // configuration of the working year, the person, his main contract and his
  // retirement date. A value the source lacks leaves the field as it was. Raises
  // EKolmar on a database error.
  void VyplnZamestnanca(int nPracovnik);

protected:
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
};
