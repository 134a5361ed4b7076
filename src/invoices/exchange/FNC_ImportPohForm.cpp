/*
 * Supplies the texts of the receivables takeover and a list of programs, so FInit checks the year
 * and the kind of books.
 */
#include "invoices/exchange/FNC_ImportPohForm.h"

TFNC_ImportPohForm::TFNC_ImportPohForm()
    : TFNC_ImportKolmarForm("FNC_ImportPohForm", QStringLiteral("Import počiatočného stavu pohľadávok z KOLMAR1-2"),
                            Vysvetlenie(QStringLiteral("neuhradených pohľadávok"), QStringLiteral("KOLMAR1-2")),
                            &Programy(false)) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportPohForm);
