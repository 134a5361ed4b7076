#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;
class QRadioButton;

// "Daňové odpisy" (function 64 of the card list): compute the working year's tax
// depreciation or cancel it. Only what the year's state allows is offered: computing
// a year not computed yet, cancelling a computed one; a dialog never initialised
// computes.
class TFNC_MajVypDanForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajVypDanForm();
  bool FInit(const QList<int>& aSubjekty) override;
  // A shown dialog asks before it runs.
  bool FBeforeOK() override;
  bool Vypocet() const;

  QLabel *Label1 = nullptr, *lblObdobie = nullptr;
  QRadioButton *rbtVypocet = nullptr, *rbtStorno = nullptr;
};
