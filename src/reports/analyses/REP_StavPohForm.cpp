#include "reports/analyses/REP_StavPohForm.h"

namespace {

const TREP_StavFakturForm::TStrana Pohladavky{"Stav pohľadávok", "Poh", "pohladavky_hlavicka", "pohladavky_polozka", "zavazky_hlavicka",
                                          "zavazky_polozka", "U", "d_evidencie", "d_vyhotovenia", "Kniha odoslaných faktúr (doklad)", "stavpoh"};

} // namespace

TREP_StavPohForm::TREP_StavPohForm() : TREP_StavFakturForm(Pohladavky) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_StavPohForm);
