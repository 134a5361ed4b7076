/*
 * Sets up the shared asset list as the retirement protocol, with a whole-year choice, and
 * registers it.
 */
#include "assets/reports/REP_MAJVyrForm.h"

TREP_MAJVyrForm::TREP_MAJVyrForm() : TREP_MAJZoznamMajetku({TZoznam::Vyradenie, "Protokol o vyradení majetku", "maj_vyr", "všetky vyradenia od 1.1."}) {
  setObjectName(QStringLiteral("REP_MAJVyrForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJVyrForm);
