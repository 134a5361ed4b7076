/*
 * Sets up the shared dialog with the income and expenses part alone.
 */
#include "reports/statements/REP_JUVykaz101Form.h"

TREP_JUVykaz101Form::TREP_JUVykaz101Form()
    : TREP_JUVykazForm({"ÚČ FO 1-01", true, false, "edtVykaz1Zost", "ju_vykaz101", "ÚČ FO 1-01"}) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUVykaz101Form);
