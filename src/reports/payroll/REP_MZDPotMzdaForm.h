#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <memory>

// "Potvrdenie o mzde/odmene za zárobkovú činnosť": the official wage certificate of
// one month for the marked employees or for all whose pay is computed, within a unit
// and a pay point, printed over the picture of the form, two forms on a page, and
// with "tlačiť 2x na stranu" each employee's form twice.
class TREP_MZDPotMzdaForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDPotMzdaForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // The rows of the certificates as the dialog's choices select them.
  std::unique_ptr<TSYS_DataSet> Riadky() const;

  QRadioButton *rbtOznacene = nullptr, *rbtVsetky = nullptr;
  QCheckBox* chkDvakrat = nullptr;

private:
  // The rows of the last print, kept with the dialog.
  std::unique_ptr<TSYS_DataSet> QData;
};
