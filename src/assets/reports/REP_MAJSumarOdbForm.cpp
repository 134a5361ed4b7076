/*
 * Sets up the shared asset list as the department summary, without a whole-year choice, and
 * registers it.
 */
#include "assets/reports/REP_MAJSumarOdbForm.h"

TREP_MAJSumarOdbForm::TREP_MAJSumarOdbForm() : TREP_MAJZoznamMajetku({TZoznam::SumarOdb, "Sumár podľa odborov", "maj_sumarodb", nullptr}) {
  setObjectName(QStringLiteral("REP_MAJSumarOdbForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MAJSumarOdbForm);
