/*
 * Sets up a dialog's window frame, builds its named buttons and switches the dataset polozka into
 * editing.
 */
#include "payroll/MZD_MzdoveUdajeDialog.h"

#include "system/data/SYS_DataSet.h"

#include <QPushButton>

// Only references are kept, so both datasets must outlive the dialog.
TMZD_MzdoveUdajeDialog::TMZD_MzdoveUdajeDialog(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent)
    : TSYS_BaseForm(pParent), polozka(polozka), hlavicka(hlavicka) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QPushButton* TMZD_MzdoveUdajeDialog::Tlacidlo(QWidget* pRodic, const char* sMeno, const char* sText) {
  auto* p = new QPushButton(QString::fromUtf8(sText), pRodic);
  p->setObjectName(QString::fromUtf8(sMeno));
  return p;
}

void TMZD_MzdoveUdajeDialog::Uprav() {
  // A dataset already being edited is left as it is, so repeated calls do no harm to an edit in
  // progress.
  if (!polozka.Editing())
    polozka.Edit();
}
