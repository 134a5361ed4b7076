#pragma once

// The vacations' recalculation (function 75) of year nRok, in the payroll
// functions' frame and one transaction: the year's vacation records are deleted and
// made again, one per contract of kind "001" or "002" not ended before the year of
// an employee not removed by it, from the days of the income lines of the closed
// months (wage types 261 and 262 taken, 263 and 264 paid out, 265 and 266 cut); the
// contract results of those months get the month's days and the balance after it,
// and the contract's wage-data line the year's totals and the balance. nAktMes: the
// payroll month the dialog was opened on. The outcome is in the function log.
class TMZD_PrepocetDovoleniek {
public:
  static bool Spusti(int nRok, int nAktMes);
};
