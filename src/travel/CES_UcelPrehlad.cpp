/*
 * Builds the grid of trip purposes from the form's own record description plus three list columns,
 * and binds function 106 to a handler that just reports a failure.
 */
#include "travel/CES_UcelPrehlad.h"

#include "travel/CES_UcelForm.h"
#include "travel/FNC_CesImportForm.h"

TCES_UcelPrehlad::TCES_UcelPrehlad() {
  Vytvor(TCES_UcelForm::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Krátky popis"), 200)
             .Zoznam(QStringLiteral("plny_nazov"), QStringLiteral("Plný popis účelu cesty"), 350));
  RegisterFunkcia(nFunkciaImport, [] { TFNC_CesImportForm::Neimportuj(); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCES_UcelPrehlad);
