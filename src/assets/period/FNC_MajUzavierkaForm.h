#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QLabel;

// "Uzávierka roka" (function 65 of the card list): what the closing of the asset year
// does, and the choice to close a year without cards in use without its monthly
// processing.
class TFNC_MajUzavierkaForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajUzavierkaForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
  bool OkamzitaUzavierka() const;

  QLabel* lblRokDo = nullptr;
  QCheckBox* chkOkamzitaUzavierka = nullptr;
};
