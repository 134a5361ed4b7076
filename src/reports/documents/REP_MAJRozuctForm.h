#pragma once
#include "reports/documents/REP_DokladForm.h"

class QComboBox;

// "Rozúčtovanie pohybov majetku": the asset accounting records of one month of the
// working year with their cards and movement kinds, the journal lines their posting
// made ("Detail Data") and the places for the signatures of who posted, checked and
// approved them, each printing the firm's second signature picture only when it is
// kept; the check boxes are the parameters the launcher saves.
class TREP_MAJRozuctForm : public TREP_DokladForm {
  Q_OBJECT
public:
  TREP_MAJRozuctForm();
  // The base, then the open asset month chosen (December once it is closed).
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FSaveParams() override { return true; }
  void VFocus() override;

  std::unique_ptr<TSYS_DataSet> Zaznamy(), Dennik();

  QComboBox* cmbMAJPohMes = nullptr;
  QCheckBox *chkRozuctoval = nullptr, *chkKontroloval = nullptr, *chkSchvalil = nullptr;
};
