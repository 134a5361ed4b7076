#pragma once
#include <QString>

class TFNC_ParamForm;

// The take-over of journal movements into the general ledger of the working year
// (function 5 of the ledger overview): every open journal line of the chosen source
// groups adds its amount to the month column of its debit side's ledger row and of
// its credit side's row, and is marked taken over, all in one transaction that
// either completes or leaves nothing.
//
// Each side's dimensions are first reduced to those its account now requires (a
// pairing symbol without trailing blanks), and the source document is kept only on
// accounts kept per document: the ledger row searched is then the row that a
// validated save of the record form would keep. The work is done set-based, a few
// statements for the whole year, with the end state of adding line by line.
class TUCT_PrevzatiePohybov {
public:
  // The source groups by the class of the source document's folder: fixed assets
  // 506, warehouse 707, payroll 923, and everything else.
  struct TSkupiny {
    bool bDoklady = true, bMajetok = true, bSklad = true, bMzdy = true;
  };

  // The job kind of the take-over's per-year lock: its function number.
  static constexpr int nFunkcia = 5;

  // Why the working year's journal cannot be taken over now (its year closed, its
  // journal closed, the previous year's closing under way), empty when it can. The
  // dialog asks when it opens, the run again under its locks: the closing rows are
  // read FOR SHARE, so a closing step that runs meanwhile is waited for.
  static QString Odmietnutie();
  // The handler of function 5; the groups come from the dialog pDialog.
  static void FPrevzatiePohybov(TFNC_ParamForm* pDialog);
  // The take-over of the groups chosen, reported through SYS_Error; false after a
  // reported failure, when nothing of the run is left.
  static bool Prevezmi(const TSkupiny& skupiny);
};
