#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QRadioButton;

// "Krátkodobý majetok": the register of low-value assets acquired up to a day, of
// every year, ordered by number or by place and number, all or only those not
// disposed of.
class TREP_JUKratkoMajForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_JUKratkoMajForm();

  bool FInit(int npTrieda, int npZlozka) override;
  void VFocus() override;
  bool FRun() override;

  // The assets of the register; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Majetok() const;

  QRadioButton *D1 = nullptr, *D2 = nullptr;
  QDateEdit* edtKuDnu = nullptr;
  QCheckBox* chkLenZaradene = nullptr;
};
