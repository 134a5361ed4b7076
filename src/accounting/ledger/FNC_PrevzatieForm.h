#pragma once
#include "accounting/ledger/UCT_PrevzatiePohybov.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QLabel;

// The dialog of the take-over of journal movements: per source group how many
// journal lines of the working year are taken over of how many, and the groups to
// take over. It refuses to open in a closed year, once the journal is closed
// (closing step 3 or later) and while the previous year's closing runs.
class TFNC_PrevzatieForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_PrevzatieForm();
  bool FInit(const QList<int>& aSubjekty) override;
  // Fills the counts and returns how many lines of the checked groups are not taken
  // over yet; -1 after a reported database error.
  int FStavDennika();
  // Every box's click: recounts, OK only when something is left to take over.
  void chkDokladyClick();
  // The groups checked.
  TUCT_PrevzatiePohybov::TSkupiny Skupiny() const;

  QCheckBox *chkDoklady = nullptr, *chkMajetok = nullptr, *chkSklad = nullptr, *chkMzdy = nullptr;
  QLabel *lblDoklady1 = nullptr, *lblMajetok1 = nullptr, *lblSklad1 = nullptr, *lblMzdy1 = nullptr;
  QLabel *lblDoklady2 = nullptr, *lblMajetok2 = nullptr, *lblSklad2 = nullptr, *lblMzdy2 = nullptr;
};
