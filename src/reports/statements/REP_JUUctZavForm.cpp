/*
 * Sets up the shared dialog with both parts on, which makes JeUctZav true.
 */
#include "reports/statements/REP_JUUctZavForm.h"

TREP_JUUctZavForm::TREP_JUUctZavForm()
    : TREP_JUVykazForm({"Účtovná závierka v JÚ", true, true, "edtVykaz2Zost", "ju_uctzav_2014", "\"Účtovná závierka v JÚ\""}) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUUctZavForm);
