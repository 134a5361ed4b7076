/*
 * Sets up the shared asset list in its KP variant and registers it for lookup.
 */
#include "assets/reports/REP_MAJKPForm.h"

TREP_MAJKPForm::TREP_MAJKPForm() : TREP_MAJZoznamMajetku({TZoznam::KP, "Prehľad podľa odpisových skupín a KP", "maj_kp", nullptr}) {
  setObjectName(QStringLiteral("REP_MAJKPForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJKPForm);
