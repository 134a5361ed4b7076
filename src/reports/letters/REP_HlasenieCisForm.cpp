/*
 * Describes the columns of the payment rows and passes them, with the caller's dataset, to the
 * shared row editor.
 */
#include "reports/letters/REP_HlasenieCisForm.h"

namespace {
// The names are those of the caller's row fields; date, amount and reason also carry the message
// for a missing value.
const TREP_RiadkyListuForm::TPopis popisHlasenia{"Úprava riadkov hlásenia pre DÚ",
                                         "Partner",
                                         {{"Partner", "Obp."},
                                          {"Nazov", "Názov"},
                                          {"Datum", "Dátum", true, "Uveď dátum!"},
                                          {"Suma", "Suma", true, "Uveď sumu!"},
                                          {"Dovod", "Dôvod platby", true, "Uveď dôvod platby!"}}};
} // namespace

TREP_HlasenieCisForm::TREP_HlasenieCisForm(TSYS_DataSet& riadky, QWidget* pParent)
    : TREP_RiadkyListuForm(popisHlasenia, riadky, pParent) {
  setObjectName(QStringLiteral("REP_HlasenieCisForm"));
}
