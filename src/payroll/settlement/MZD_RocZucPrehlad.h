#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QCheckBox;
class QLabel;

// The annual tax settlements of the working year (class 927), one row per employee,
// under the payroll period, all of them or only those performed. The records come
// with the employees and the year closing: none is created or deleted here. Its
// function 121 moves one employee's settlement into his deductions of the payroll
// month.
class TMZD_RocZucPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaZrazky = 121;

  TMZD_RocZucPrehlad();

  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  int FGetPanelHeight() override { return 45; }
  void chkRZDClick();

  // Function 121 on the first marked settlement, with the amounts of its dialog.
  void FGenerovanieZrazok();

  // The amounts owed to the employee (negative: owed by him) of the settlement
  // nRocZuc, by wage type in the order they are written (474, 473, 472, 470).
  struct TSumy {
    Currency nBonusUroky, nBonus, nPremia, nDan;
  };
  // Writes them as lines of the employee's monthly deductions of the payroll month,
  // replacing a line of the same wage type; an amount 0 leaves its line alone. Raises
  // EKolmar with the text of the first refusal; the caller's transaction then
  // rolls back what was written.
  static void NahrajZrazky(int nRocZuc, const TSumy& sumy);

  QLabel* lblObdobie = nullptr;
  QCheckBox* chkRZD = nullptr;
};
