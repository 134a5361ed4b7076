#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The advances folder (class 30): every advance with its partner, its source line,
// what has been drawn and its tax document. Records are added and deleted by hand
// only in the client's first year (the opening state).
//
// Function 122 corrects the drawn amounts of the first marked advance: only an
// administrator may run it, and not for an advance of a closed year. The amounts
// are saved through the advance's record, as code saves it (the checks of a record
// typed by hand do not apply), in one transaction, and each amount that changes
// leaves a row in the change history with its old and new value.
class TUCT_ZalohyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaOprava = 122;

  TUCT_ZalohyPrehlad();
  bool FRetrieve(const QString& sFilter, bool bPred) override;

  // The first marked record (0 for none).
  static int PrvaOznacena(const QList<int>& aSubjekty);
  // May the drawn amounts of advance nZaloha be corrected now: by an administrator,
  // in a year not closed. False after reporting why not.
  static bool KontrolaOpravy(int nZaloha);

private:
  // Function 122 with the values of its dialog.
  void FOpravaCerpaniaZalohy();
};
