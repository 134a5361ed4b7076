/*
 * Supplies the texts of the payables takeover and the capitalised list of programs, which makes
 * FInit check year and books.
 */
#include "invoices/exchange/FNC_ImportZavForm.h"

TFNC_ImportZavForm::TFNC_ImportZavForm()
    : TFNC_ImportKolmarForm("FNC_ImportZavForm", QStringLiteral("Import počiatočného stavu záväzkov z KOLMAR1-2"),
                            Vysvetlenie(QStringLiteral("neuhradených záväzkov"), QStringLiteral("KOLMAR1-2")),
                            &Programy(true)) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportZavForm);
