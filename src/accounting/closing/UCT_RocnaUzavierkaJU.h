#pragma once

class TFNC_ParamForm;

// The year closing of single-entry books (function 83 of the journal's overview,
// started after OK of TFNC_JUUzavRokForm) for the working year Y, in one
// transaction that locks the year's closing row and parameters first: the checks
// (the step the window showed, Y + 1 opened, the last VAT period closed, Y - 1
// closed), the year's closing items written into the opening state of Y + 1, the
// stock cards carried into Y + 1 through their record, Y + 1 the client's year and
// Y closed last. Nothing stays when anything failed; the main window is told of the
// new year once the commit went through. Reports through SYS_Error; true when
// committed.
class TUCT_RocnaUzavierkaJU {
public:
  static constexpr int nFunkcia = 83;
  // nKrok: the step of Y when the window opened; bVymazatKarty: cards of quantity 0
  // are not carried.
  static bool FRocnaUzavierkaJU(int nKrok, bool bVymazatKarty);
  // The function's run from its window, whose function log is shown also after
  // success.
  static void Spusti(TFNC_ParamForm* pOkno);
};
