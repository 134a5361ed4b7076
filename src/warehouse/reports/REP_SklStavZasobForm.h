#pragma once
#include "warehouse/reports/REP_SklObdobieForm.h"

class QCheckBox;

// "Stav zásob": one row per card of the working year that moved in the chosen month
// or before, or never moved, with its current quantity, unit price and value and the
// date of its latest movement, by store, material group and material.
class TREP_SklStavZasobForm : public TREP_SklObdobieForm {
  Q_OBJECT
public:
  TREP_SklStavZasobForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  std::unique_ptr<TSYS_DataSet> Data();
  QString Titul() const;

  QComboBox* cmbMesiac = nullptr;
  QCheckBox *chkVypis = nullptr, *chkNenulove = nullptr, *chkSKL_IbaSklad = nullptr, *chkSKL_IbaSkm = nullptr;
  TSYS_ButtonEdit *DBSklad = nullptr, *DBSkm = nullptr;
};
