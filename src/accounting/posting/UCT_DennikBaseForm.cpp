#include "accounting/posting/UCT_DennikBaseForm.h"

#include "system/core/SYS_Error.h"

#include <QAction>

void TUCT_DennikBaseForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TUCT_DennikBaseForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  if (bVizualny) {
    SYS_Error->SetFail(QStringLiteral("Ručné nahrávanie a oprava dokladov denníka nie je povolené !"));
    return false;
  }
  return true;
}
