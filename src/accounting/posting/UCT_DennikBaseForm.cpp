/*
 * Blocks manual changes to journal lines: New and Copy are disabled after the base has set the
 * form up, and the check fails whenever bVizualny is set.
 */
#include "accounting/posting/UCT_DennikBaseForm.h"

#include "system/core/runtime/SYS_Error.h"

#include <QAction>

TUCT_DennikBaseForm::TUCT_DennikBaseForm(std::unique_ptr<TSYS_Zaznam> pZaznam)
    : TSYS_SubjektForm(nullptr, std::move(pZaznam)) {}

void TUCT_DennikBaseForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TUCT_DennikBaseForm::FKontrola() {
  if (bVizualny) {
    SYS_Error->SetFail(QStringLiteral("Ručné nahrávanie a oprava dokladov denníka nie je povolené !"));
    return false;
  }
  return true;
}
