/*
 * Sets up the shared tax depreciation list for retired cards and registers it.
 */
#include "assets/reports/REP_MAJDanVyrForm.h"

TREP_MAJDanVyrForm::TREP_MAJDanVyrForm() : TREP_MAJDanOdpisyZoznam({true, "Odpisy vyradeného", "maj_danvyr"}) {
  setObjectName(QStringLiteral("REP_MAJDanVyrForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJDanVyrForm);
