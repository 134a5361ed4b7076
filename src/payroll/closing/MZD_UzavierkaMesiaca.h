#pragma once
#include <QString>

// The month closing (function 68) and its cancellation (function 72) of the working
// year's payroll month, each in the payroll functions' frame and one transaction:
// the closing books the month's vacation into the vacation records and wage data,
// prepares the next month's inputs (empty headers of gross wages, sick leave and
// monthly deductions; standing incomes and deductions copied with their lines),
// switches the contracts' compute-pay flags, empties the computation's error list,
// generates the month's postings and moves the month on; the cancellation removes
// the open month's computed pay, takes the vacation back, reverses the postings by
// counter-records and moves the month back. The next month's inputs stay, and a new
// closing does not make them twice. Every record is written through its class's
// record object; the outcome is in the function log (TSYS_Error).
class TMZD_UzavierkaMesiaca {
public:
  // nAktMes: the payroll month the dialog was opened on.
  static bool Uzavri(int nAktMes);
  static bool Zrus(int nAktMes);
  // Counter-records of the postings dated in month sMesiac ("1" to "12") of the
  // working year, one per group of alike records whose sum is not 0; false after a
  // reported failure.
  static bool StornujUctovnePohyby(const QString& sMesiac);
};
