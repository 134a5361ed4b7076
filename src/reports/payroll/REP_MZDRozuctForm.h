#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class TSYS_DataSet;

// "Rozúčtovanie pohybov miezd": the payroll posting records dated in one month of
// the working year ("Master Data", by employee, date and item) with the journal
// lines posted from them ("Detail Data", each under its record by the record's
// number) and the places for the signatures of who posted, checked and approved
// them, each printing the firm's second signature picture only when it is kept
// and its box is ticked. The month starts at the last closed payroll month.
class TREP_MZDRozuctForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDRozuctForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FSaveParams() override { return true; }
  void VFocus() override;

  // The chosen month, 1 to 12.
  int Mesiac() const;
  // The records of the chosen month and the journal lines posted from them.
  std::unique_ptr<TSYS_DataSet> Data() const;
  std::unique_ptr<TSYS_DataSet> Dennik() const;

  QComboBox* cmbMZDPohMes = nullptr;
  QCheckBox *chkRozuctoval = nullptr, *chkKontroloval = nullptr, *chkSchvalil = nullptr;
};
