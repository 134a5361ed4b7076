#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The dialog of the sick-pay tariffs' recalculation (function 74, "Výpočet taríf
// DPN"): the year the tariffs are for (ROK, from the computed pay of the year
// before), the month whose sick-leave records get them (MESIAC) and whether the
// lines set by hand are recomputed too (VSETKO; only a closing asks for it, the
// dialog offers no control for it).
class TFNC_MzdVypTarifForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdVypTarifForm();
  bool FInit(const QList<int>& aSubjekty) override;

  QLabel* lblTarget = nullptr;
  QLabel* lblSource = nullptr;
};
