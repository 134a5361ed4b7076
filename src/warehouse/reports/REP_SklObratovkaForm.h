#pragma once
#include "warehouse/reports/REP_SklObdobieForm.h"

class QCheckBox;

// "Obratová súpiska": the card movements of a range of months of the working year by
// store, material, kind and date, the values split into receipts and issues, each
// card's rows carrying its balance at the range's end (the quantity at 1 January
// with the receipts less the issues up to the closing month).
class TREP_SklObratovkaForm : public TREP_SklObdobieForm {
  Q_OBJECT
public:
  TREP_SklObratovkaForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  std::unique_ptr<TSYS_DataSet> Data();
  QString Titul() const;

  QComboBox *cmbOd = nullptr, *cmbDo = nullptr;
  QCheckBox* chkMedzisucty = nullptr;
};
