/*
 * Sets up the shared dialog with the assets and liabilities part alone.
 */
#include "reports/statements/REP_JUVykaz201Form.h"

TREP_JUVykaz201Form::TREP_JUVykaz201Form()
    : TREP_JUVykazForm({"ÚČ FO 2-01", false, true, "edtVykaz2Zost", "ju_vykaz201", "ÚČ FO 2-01"}) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUVykaz201Form);
