#pragma once
#include "payroll/setup/MZD_DruhMzdyZoznam.h"

#include "system/ui/forms/SYS_SubjektForm.h"

class QLabel;
class TSYS_ButtonEdit;

// The record form of a wage type of one of the four lists, with the fields the
// list's wage types have. The code of a protected wage type stays as it is; a
// deduction keeps its bank-deduction type too, and the taxes' and contributions'
// deductions their account, which the computation books; the account of a system
// wage type is captioned by the side the payroll posting books it on.
class TMZD_DruhMzdyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  explicit TMZD_DruhMzdyForm(const TMZD_DruhMzdyZoznam& zoznam);

  bool FRezim(const QString& sRezim) override;
  void FormCreate() override;

private:
  void LayoutPriame(TSYS_FormLayout& layout);
  void LayoutZrazky(TSYS_FormLayout& layout);
  bool Chraneny();

  TMZD_DruhMzdyZoznam zoznam;
  TSYS_ButtonEdit *DBUcet = nullptr, *DBUcetNazov = nullptr, *DBTypZraz = nullptr, *DBTypZrazNazov = nullptr;
  QLabel* lblUcet = nullptr;
};
