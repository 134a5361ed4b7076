/*
 * Gives the certificate's editor the row list used from 2022 and leaves the building of the form
 * to the base constructor.
 */
#include "payroll/report_corrections/MZD_PotUpravaNovaForm.h"

// The new row 09 moves the later ones down: the tax allowance is in R10 here but in R09 in the
// older list, so the table must match the list used.
QList<TMZD_PotUpravaForm::TRiadok> TMZD_PotUpravaNovaForm::RiadkyOd2022() {
  return Riadky01Az08() + QList<TMZD_PotUpravaForm::TRiadok>{
          {"09", "Príjmy osl. §5 ods. 7 písm. o) (max 500 EUR)", "R09"},
          {"10", "Suma nezd. časti základu dane pre daňovníka", "R10", true},
          {"11", "Príspevky na DDS", "R11", true, true},
          {"12", "Zúčtované a vyplatené za mesiace", "MESIACE", false, false, true}};
}

TMZD_PotUpravaNovaForm::TMZD_PotUpravaNovaForm(TSYS_DataSet& t, QWidget* pParent)
    : TMZD_PotUpravaForm(t, RiadkyOd2022(), pParent) {
  setObjectName(QStringLiteral("MZD_PotUpravaNovaForm"));
}
