#pragma once
#include "payroll/report_corrections/MZD_RiadkyUpravaForm.h"

// The rows of the summary statement to the health insurer for its annual
// settlement: per insured person up to twelve periods, each from and to a date.
class TMZD_SuhrnnyUpravaForm : public TMZD_RiadkyUpravaForm {
  Q_OBJECT
public:
  explicit TMZD_SuhrnnyUpravaForm(TSYS_DataSet& t, QWidget* pParent = nullptr);
};
