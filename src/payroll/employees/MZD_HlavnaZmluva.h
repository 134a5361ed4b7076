#pragma once

// Which of an employee's contracts is his main one (hlavna "A" on exactly one line
// of his contracts record, ksz.mzd_zmluvy_hlavicka/_polozka, whenever it has a
// line) and the record's counts: the number of open contracts and the main
// contract's number. A line is open while it has no end or ends in the working
// year's payroll month or later. The main contract is the first of
//   1. the open lines whose pay is computed (pocitat_mzdu "A" in the employee's wage
//      data of that contract number; without a wage-data line it is not), by kind
//      code, then the later start, then the lower contract number;
//   2. the lines whose pay is computed, by the later end, then kind code, then
//      contract number;
//   3. the other lines, in the same order.
// No kind and no end sort below every value. The contracts record's save runs it
// after the lines are written, and so does a line's deletion.
class TMZD_HlavnaZmluva {
public:
  // The record's counts as the statement stored them.
  struct TPocty {
    int nNeukoncene = 0;
    int nHlavna = 0; // the main contract's number, 0 without lines
  };
  // Marks the main contract of contracts record nZmluvy in one statement, inside the
  // caller's transaction; pPocty gets the counts written to the record's header. False
  // after the failure "Chyba pri nastavení hlavnej zmluvy !" was reported.
  static bool NastavHlavnuZmluvu(int nZmluvy, TPocty* pPocty = nullptr);
  // The same for the contracts record of employee nPracovnik (none: nothing).
  static bool NastavHlavnuZmluvuPracovnika(int nPracovnik);
};
