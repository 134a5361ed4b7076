#pragma once
#include "payroll/report_corrections/MZD_RiadkyUpravaForm.h"

struct TSYS_ComboColumn;

// The rows of the notice of changes of the insurance payer category to the health
// insurer: the insured person, the category's code, the start or end of its
// validity (or the line's cancellation) and its date.
class TMZD_ZmenaPlatUpravaForm : public TMZD_RiadkyUpravaForm {
  Q_OBJECT
public:
  explicit TMZD_ZmenaPlatUpravaForm(TSYS_DataSet& t, QWidget* pParent = nullptr);

  // The codes of the payer category and of the validity.
  static const TSYS_ComboColumn& Kody();
  static const TSYS_ComboColumn& Platnosti();
};
