/*
 * Adds the ABO switch to the shared folder dialog, sets it by the payer bank during FInit and
 * turns it into a letter once the folder has passed.
 */
#include "money/orders/FNC_ExportPrikazovForm.h"

#include <QCheckBox>
#include <QVBoxLayout>

TFNC_ExportPrikazovForm::TFNC_ExportPrikazovForm() {
  setObjectName(QStringLiteral("FNC_ExportPrikazovForm"));
  setWindowTitle(QStringLiteral("Export príkazov"));
  tblParams.AddField(QStringLiteral("ABO"), TFieldType::String, 1);
  chkABO = new QCheckBox(QStringLiteral("ABO formát pre SLSP (0900) alebo UniCredit (1111) "), PanelClient);
  chkABO->setObjectName(QStringLiteral("chkABO"));
  pKlient->addWidget(chkABO);
  pKlient->addStretch();
}

void TFNC_ExportPrikazovForm::FKodBanky(const QString& sKodBanky) {
  // Cleared for every order, so ABO is never preselected, even for 0900 or 1111.
  chkABO->setChecked(false);
  chkABO->setEnabled(sKodBanky == QLatin1String("0900") || sKodBanky == QLatin1String("1111"));
}

bool TFNC_ExportPrikazovForm::FBeforeOK() {
  if (!TFNC_CestaExportuForm::FBeforeOK())
    return false;
  // A check mark counts only while the switch is enabled, so a bank without ABO gives "N".
  tblParams.FieldByName(QStringLiteral("ABO"))
      .SetAsString(chkABO->isEnabled() && chkABO->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExportPrikazovForm);
