#pragma once
#include "payroll/report_corrections/MZD_RiadkyUpravaForm.h"

// The rows of the certificate of taxable income of one employee (working years
// before 2022): the computed values shown, a difference typed beside those that
// may differ, the other values typed; lines can only be edited.
class TMZD_PotUpravaForm : public TMZD_RiadkyUpravaForm {
  Q_OBJECT
public:
  explicit TMZD_PotUpravaForm(TSYS_DataSet& t, QWidget* pParent = nullptr);

  // A row of the certificate: its number, label and field; bVypocet: the computed
  // value, not typed; bRozdiel: with the difference field <field>_ROZ beside it;
  // bText: a text.
  struct TRiadok {
    const char *sCislo, *sPopis, *sPole;
    bool bVypocet = false, bRozdiel = false, bText = false;
  };

  // Rows 01 to 08, alike in the certificates of every year.
  static QList<TRiadok> Riadky01Az08();

protected:
  TMZD_PotUpravaForm(TSYS_DataSet& t, const QList<TRiadok>& aRiadky, QWidget* pParent);
};
