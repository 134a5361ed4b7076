#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A kind of income (folder 50) or expense (folder 51) of single-entry books (class
// 49, ksz.ju_druhpv): whether it counts into the income tax base and under which
// section of the tax act, its line of the statement of income and expenses, its VAT
// role, its expense class of the personal tax return and the years it is valid in.
// A code, direction and validity are kept once: a code may come again for other
// years.
class TUCT_JUDruhyPVZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 49, nZlozkaPrijmov = 50, nZlozkaVydavkov = 51;

  TUCT_JUDruhyPVZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // A new kind: no statement line, no VAT, in the tax base, valid from the working
  // year on, its direction by its folder.
  bool FAfterReset() override;
  // Code, name and VAT role are required; the statement line (two digits, "00" none)
  // lies within its direction's lines; a kind in the tax base has its section 06 to
  // 08, stored with two digits.
  bool FKontrola() override;
  // Locks the kinds' count and refuses a second kind of this code (any letter case),
  // direction and validity: the save rolls back. Two saves count one after the other.
  bool FBeforeUpdate() override;

private:
  bool KontrolaRiadku();
  bool KontrolaParagrafu();
};
