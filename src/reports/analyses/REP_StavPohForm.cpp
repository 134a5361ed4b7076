/*
 * Supplies the receivables texts, template and tables to the shared dialog, which keeps a
 * reference to them, so they need static lifetime.
 */
#include "reports/analyses/REP_StavPohForm.h"

namespace {

const TREP_StavFakturForm::TStrana DialogPohladavky{"Stav pohľadávok", "Poh", "Kniha odoslaných faktúr (doklad)", "stavpoh",
                                                   &TUCT_OtvorenePolozky::Pohladavky};

} // namespace

TREP_StavPohForm::TREP_StavPohForm() : TREP_StavFakturForm(DialogPohladavky) {}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_StavPohForm);
