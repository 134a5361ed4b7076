/*
 * Supplies the receivables side of the balance confirmation: one constant with its texts, a
 * 50-character partner name and sign 1, which the shared form holds by reference.
 */
#include "reports/letters/REP_OdsuhlasPohForm.h"

namespace {
const TREP_OdsuhlasForm::TStrana pohladavky{
    "Odsúhlasenie pohľadávok", "Vec: Odsúhlasenie pohľadávok",
    "V zmysle vykonania inventarizácie pohľadávok a záväzkov podľa Zákona č. 431/02 Zb. o účtovníctve Vás \r"
    "žiadame o odsúhlasenie našich nižšie uvedených pohľadávok ku dňu",
    50, 1};
} // namespace

TREP_OdsuhlasPohForm::TREP_OdsuhlasPohForm() : TREP_OdsuhlasForm(pohladavky) {
  setObjectName(QStringLiteral("REP_OdsuhlasPohForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_OdsuhlasPohForm);
