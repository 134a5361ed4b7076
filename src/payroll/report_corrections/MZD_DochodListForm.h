#pragma once
#include "payroll/report_corrections/MZD_RiadkyUpravaForm.h"

// The rows of the pension insurance record sheet: year, mark, period, bases and
// days of excluded periods.
class TMZD_DochodListForm : public TMZD_RiadkyUpravaForm {
  Q_OBJECT
public:
  explicit TMZD_DochodListForm(TSYS_DataSet& t, QWidget* pParent = nullptr);
};
