#pragma once

// The payroll year closing (function 69) of the working year y, in the payroll
// functions' frame and one transaction: y marked closed for the payroll, then for
// January of y + 1 the averages (function 73) and the sick-pay tariffs (function
// 74) run from inside, the calendar of y + 1 and January's working-time fund, the
// vacation carried into y + 1, the payroll and payment-order configuration of y + 1
// copied from y where missing, with the statutory values delivered for y + 1; for a
// client keeping no books in the program also the whole year y closed and the
// accounting year moved on, of which the main window is told after the commit. The
// outcome is in the function log (TSYS_Error).
class TMZD_UzavierkaRoka {
public:
  static bool Uzavri();

  // The vacation of y carried into y + 1: a vacation record of y + 1 per record of
  // y of a contract still computed (25 days for an employee born on or before 31
  // December of y - 32 or without a birth date, else 20; what was left over
  // carried, also below 0), and the wage-data lines of the employment contracts
  // started anew. False after a reported failure.
  static bool PrepocetDovoleniekRoka();
  // The statutory values delivered for y + 1 written into its configuration row;
  // false when none are delivered (nothing written then). Raises on an error.
  static bool NastavRocneHodnoty();
};
