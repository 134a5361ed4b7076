/*
 * Sets up the shared asset list as the acquisition protocol, with a whole-year choice, and
 * registers it.
 */
#include "assets/reports/REP_MAJZarForm.h"

TREP_MAJZarForm::TREP_MAJZarForm() : TREP_MAJZoznamMajetku({TZoznam::Zaradenie, "Protokol o zaradení majetku", "maj_zar", "všetky zaradenia od 1.1."}) {
  setObjectName(QStringLiteral("REP_MAJZarForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJZarForm);
