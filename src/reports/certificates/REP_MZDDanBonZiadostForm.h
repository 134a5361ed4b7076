#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <array>

class QComboBox;
class QLineEdit;

// The employer's request to the tax office for the part of the tax bonus paid in a
// month or a range of months of the working year that the tax withheld in those
// months does not cover, over the totals of the whole firm; regular or corrective.
class TREP_MZDDanBonZiadostForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDDanBonZiadostForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // One month of the period: the bonus paid, the tax withheld and the deductions of
  // the annual settlement and of the employee premium put into that month.
  struct TMesiac {
    Currency B, D, Z;
  };
  // BONDAN, BONDANS02 and BONDANS03 of the months: the bonus, what the month's tax
  // with its deductions covers, the rest; all three 0 when nothing is to claim.
  static std::array<Currency, 3> Sumy(const QList<TMesiac>& aMesiace);
  // The months od..do of the working year from the computed payroll and deductions.
  static QList<TMesiac> Mesiace(int nRok, int nOd, int nDo);

  QComboBox* cmbZostava = nullptr;
  QLineEdit *edtUrad = nullptr, *edtUlica = nullptr, *edtObec = nullptr;
};
