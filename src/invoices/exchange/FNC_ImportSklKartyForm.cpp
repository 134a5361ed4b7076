/*
 * Passes no list of programs, so the dialog asks for the folder alone and FInit checks neither
 * year nor books.
 */
#include "invoices/exchange/FNC_ImportSklKartyForm.h"

TFNC_ImportSklKartyForm::TFNC_ImportSklKartyForm()
    : TFNC_ImportKolmarForm("FNC_ImportSklKartyForm", QStringLiteral("Import skladových kariet z progrmu KOLMAR1"),
                            Vysvetlenie(QStringLiteral("skladových kariet"), QStringLiteral("KOLMAR1")), nullptr) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportSklKartyForm);
