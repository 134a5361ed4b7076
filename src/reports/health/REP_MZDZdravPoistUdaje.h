#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>

// The totals of the monthly report of health-insurance advances of one insurer and
// month: the counts and sums of the payroll rows the report takes.
struct TREP_ZdravSumy {
  int nPri = 0, nPriI = 0, nPoc = 0, nPocI = 0, nDni = 0, nDniI = 0, nVsetci = 0;
  Currency cHru, cZak, cP, cZ, cHruI, cZakI, cPI, cZI;
};

// The payroll rows of one month of the working year that the monthly report of
// one health insurer takes (the employee's computed pay of the month, unless the
// whole month was unpaid leave, parental allowance, unpaid time off or absence, or
// an agreement without a deduction day), their totals and the work table of
// the report's attachment: one row per employee by name, pages of 22 rows, the
// last one filled with blank rows.
class TREP_MZDZdravPoistUdaje {
public:
  static constexpr int nRiadkovNaStranu = 22;
  // The work table, a temporary table of the working connection.
  static constexpr const char* sTabulka = "zdrav_priloha";

  TREP_MZDZdravPoistUdaje(int nRok, int nMesiac, int nPoistovna);

  TREP_ZdravSumy GetSumyVykazu() const;
  // Fills the empty work table; the number of attachment pages.
  int FillTempPriloha() const;

  // The work table dropped where a run left it, then made anew; dropped at the end.
  static void CreateTemp();
  static void DropTemp();

  const int nRok, nMesiac, nPoistovna;

  // The selection of the work table's employees with their values, by name; its
  // parameters rok, mesiac and poistovna.
  static QString VyberPrilohy();

private:
  // "FROM ... WHERE ..." of the month's payroll rows v without the insurer test.
  static QString Vyber();
};
