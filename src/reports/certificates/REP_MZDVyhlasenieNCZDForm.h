#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

// The employee's declaration claiming the non-taxable part of the tax base on
// himself and the tax bonus on his children, printed over the two pages of the
// form's picture; the children with a bonus fill its five slots in name order.
class TREP_MZDVyhlasenieNCZDForm : public TREP_ParamForm {
  Q_OBJECT
public:
  static constexpr int nSlotov = 5;
  TREP_MZDVyhlasenieNCZDForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  QLabel* lblZamestnanec = nullptr;
  QCheckBox *chkUplNCZD = nullptr, *chkDochodok = nullptr, *chkBonus = nullptr;
  std::array<QLineEdit*, nSlotov> edtDietaMeno{};
  std::array<QDateEdit*, nSlotov> edtDietaDatum{};
  QDateEdit* edtDna = nullptr;
  std::unique_ptr<TSYS_DataSet> QData;
};
