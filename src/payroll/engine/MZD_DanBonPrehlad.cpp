/*
 * Builds its grid from the form's own record description, so both show the warning and no amounts.
 */
#include "payroll/engine/MZD_DanBonPrehlad.h"

#include "payroll/engine/MZD_DanBonForm.h"

#include <QAction>

TMZD_DanBonPrehlad::TMZD_DanBonPrehlad() {
  Vytvor(TMZD_DanBonForm::PopisTriedy());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_DanBonPrehlad);
