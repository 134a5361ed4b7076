/*
 * Supplies the payables texts, template and tables to the shared dialog; static lifetime matters
 * because the base keeps a reference.
 */
#include "reports/analyses/REP_StavZavForm.h"

namespace {

const TREP_StavFakturForm::TStrana DialogZavazky{"Stav záväzkov", "Zav", "Kniha došlých faktúr (doklad)", "stavzav",
                                                &TUCT_OtvorenePolozky::Zavazky};

} // namespace

TREP_StavZavForm::TREP_StavZavForm() : TREP_StavFakturForm(DialogZavazky) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_StavZavForm);
