/*
 * Supplies the payables side of the balance confirmation: one constant with its texts, a
 * 40-character partner name and sign -1, which the shared form holds by reference.
 */
#include "reports/letters/REP_OdsuhlasZavForm.h"

namespace {
const TREP_OdsuhlasForm::TStrana zavazky{
    "Odsúhlasenie záväzkov", "Vec: Odsúhlasenie záväzkov",
    "V zmysle vykonania inventarizácie pohľadávok a záväzkov podľa Zákona č. 431/02 Zb. o účtovníctve Vás \r"
    "žiadame o odsúhlasenie našich nižšie uvedených záväzkov ku dňu",
    40, -1};
} // namespace

TREP_OdsuhlasZavForm::TREP_OdsuhlasZavForm() : TREP_OdsuhlasForm(zavazky) {
  setObjectName(QStringLiteral("REP_OdsuhlasZavForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_OdsuhlasZavForm);
