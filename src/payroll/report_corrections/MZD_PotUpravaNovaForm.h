#pragma once
#include "payroll/report_corrections/MZD_PotUpravaForm.h"

// The rows of the certificate of taxable income of one employee from the working
// year 2022: the certificate's rows with the exempt income of row 09.
class TMZD_PotUpravaNovaForm : public TMZD_PotUpravaForm {
  Q_OBJECT
public:
  explicit TMZD_PotUpravaNovaForm(TSYS_DataSet& t, QWidget* pParent = nullptr);

private:
  static QList<TRiadok> RiadkyOd2022();
};
