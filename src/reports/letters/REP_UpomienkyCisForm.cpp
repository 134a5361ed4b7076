/*
 * Describes the invoice lines' columns to the general row editor, which does all the work; the
 * invoice number, due date and last reminder stay read-only.
 */
#include "reports/letters/REP_UpomienkyCisForm.h"

namespace {
// The order is also that of the checks: with both Text and DlzSuma empty, the warning is about
// Text. DlzSumaCM is editable but has no warning, so it may be empty.
const TREP_RiadkyListuForm::TPopis popisUpomienky{"Úprava riadkov upomienky",
                                         "Varsym",
                                         {{"Varsym", "Číslo faktúry"},
                                          {"Text", "Text", true, "Uveď text!"},
                                          {"D_splat", "Dátum spl."},
                                          {"DlzSuma", "Suma v TM", true, "Uveď sumu!"},
                                          {"DlzSumaCM", "Suma v CM", true},
                                          {"D_upom", "Posl. up."}}};
} // namespace

TREP_UpomienkyCisForm::TREP_UpomienkyCisForm(TSYS_DataSet& riadky, QWidget* pParent)
    : TREP_RiadkyListuForm(popisUpomienky, riadky, pParent) {
  setObjectName(QStringLiteral("REP_UpomienkyCisForm"));
}
