#include "reports/analyses/REP_StavZavForm.h"

namespace {

const TREP_StavFakturForm::TStrana Zavazky{"Stav záväzkov", "Zav", "zavazky_hlavicka", "zavazky_polozka", "pohladavky_hlavicka",
                                          "pohladavky_polozka", "I", "d_vyhotovenia", "d_evidencie", "Kniha došlých faktúr (doklad)", "stavzav"};

} // namespace

TREP_StavZavForm::TREP_StavZavForm() : TREP_StavFakturForm(Zavazky) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_StavZavForm);
