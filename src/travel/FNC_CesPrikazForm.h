#pragma once
#include "travel/FNC_CesVozidloForm.h"

class QComboBox;

// The dialog of function 103 ("Generovanie príkazu"): the vehicle, the month the
// orders are copied from ("Podľa:") and the month they are made in ("Vytvor:"), each
// with its year among those of the orders (the target's one year more).
class TFNC_CesPrikazForm : public TFNC_CesVozidloForm {
  Q_OBJECT
public:
  TFNC_CesPrikazForm();
  bool FInit(const QList<int>& aSubjekty) override;

  struct TVolba {
    int nVozidlo = 0, nRokZ = 0, nMesiacZ = 0, nRok = 0, nMesiac = 0;
  };
  TVolba Volba() const;

  QComboBox *cmbFrom = nullptr, *cmbYearFrom = nullptr, *cmbTo = nullptr, *cmbYearTo = nullptr;
};
