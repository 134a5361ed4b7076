#pragma once
#include "warehouse/reports/REP_SklObdobieForm.h"

// "Denník zásob": the card movements of one month of the working year, by store,
// movement kind, document, material and date, the moved quantity whichever side.
class TREP_SklDennikZasobForm : public TREP_SklObdobieForm {
  Q_OBJECT
public:
  TREP_SklDennikZasobForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  std::unique_ptr<TSYS_DataSet> Data();
  QString Titul() const;

  QComboBox* cmbMesiac = nullptr;
};
