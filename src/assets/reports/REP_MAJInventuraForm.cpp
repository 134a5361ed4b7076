/*
 * Sets up the shared asset list as the inventory, without a whole-year choice, and registers it.
 */
#include "assets/reports/REP_MAJInventuraForm.h"

TREP_MAJInventuraForm::TREP_MAJInventuraForm() : TREP_MAJZoznamMajetku({TZoznam::Inventura, "Inventúra majetku", "maj_inventura", nullptr}) {
  setObjectName(QStringLiteral("REP_MAJInventuraForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJInventuraForm);
