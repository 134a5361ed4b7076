/*
 * Holds references to the form's two datasets, which must outlive the dialog, and switches the
 * line to edit mode on demand.
 */
#include "payroll/employees/MZD_MzdoveUdajeDialog.h"

#include "system/data/datasets/SYS_DataSet.h"

TMZD_MzdoveUdajeDialog::TMZD_MzdoveUdajeDialog(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent)
    : TSYS_BaseForm(pParent), polozka(polozka), hlavicka(hlavicka) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void TMZD_MzdoveUdajeDialog::Uprav() {
  if (!polozka.Editing())
    polozka.Edit();
}
