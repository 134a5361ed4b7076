#pragma once

// The carry-over of the statement layouts into the following year, which the year
// closings run inside their own transaction and the ledger overview offers under
// its own name. The layout rows are written through their record; nothing of it
// builds a window.
class TUCT_KonfPrenos {
public:
  // The income statement and balance sheet layouts (respectively the two
  // closing-statement layouts) of the working year copied into the following year,
  // each family only when that year has none of it yet. False after a reported
  // failure; the caller's transaction then rolls back.
  static bool FKopirujKonfVysSuv();
  static bool FKopirujKonfZavierky();
};
