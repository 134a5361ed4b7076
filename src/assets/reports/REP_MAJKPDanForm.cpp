/*
 * Sets up the shared tax depreciation list for cards in use and registers it.
 */
#include "assets/reports/REP_MAJKPDanForm.h"

TREP_MAJKPDanForm::TREP_MAJKPDanForm() : TREP_MAJDanOdpisyZoznam({false, "Odpisy zaradeného", "maj_kpdan"}) {
  setObjectName(QStringLiteral("REP_MAJKPDanForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJKPDanForm);
