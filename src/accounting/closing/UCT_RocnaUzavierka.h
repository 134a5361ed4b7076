#pragma once
#include <QString>

class TFNC_ParamForm;

// The annual closing of the working year Y, one step per run, and the interim
// closing, each in one transaction that takes the year's locks first, checks the
// state again under them and leaves nothing behind when anything failed. They
// report through SYS_Error; true when the run was committed.
//
// Steps: 1 backup (made in the window before), 2 closing the journal (every line of
// Y taken over; the ledger of Y+1 emptied), 3 balance-sheet accounts to 702000, 4
// costs and revenues to 710000, 5 710000 to 702000, 6 the ledger of Y+1 opened, 7
// posting allowed in Y+1 once its opening balances agree (Y closed, Y+1 the
// client's year). krok of Y moves by one with each step, to 99 after step 7.
class TUCT_RocnaUzavierka {
public:
  // Step nKrok, the step the window showed; refused when the stored step differs.
  // After step 7 the main window is told of the new year once the commit went
  // through.
  static bool FRocnaUzavierka(int nKrok);
  // Steps 2 to 6 without the checks of the journal, the VAT period and the previous
  // year, without touching krok; allowed only while the closing of Y has not
  // started, and repeatable.
  static bool FPriebeznaUzavierka();

  // The closings as functions of the ledger's class, started after OK of their
  // window (TFNC_UzavRokForm, TFNC_PriebUzavRokForm) through the shared function
  // table, which this file fills: the function log is shown after every run; the
  // annual closing runs the step its window showed.
  static constexpr int nFunkciaRocna = 47, nFunkciaPriebezna = 120;
  static void SpustiRocnuUzavierku(TFNC_ParamForm* pOkno);
  static void SpustiPriebeznuUzavierku(TFNC_ParamForm* pOkno);

  // The closing of year nRok - 1 is finished (no row: a first year, finished).
  static bool PredchadzajuciUzavrety(int nRok);
  static const QString sPredchadzajuciNeuzavrety;
  // Why the interim closing may not run at step nKrok of the annual closing; ''
  // when it may.
  static QString PriebeznaNepovolena(int nKrok);

  // The year-wide job of the closings (an advisory lock of kind YearJob).
  static constexpr int nJobUzavierka = 3;
};
