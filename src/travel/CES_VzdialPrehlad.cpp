/*
 * Builds the grid of routes from the record's own description plus four list columns, and binds
 * function 105 to the handler shared with the import of purposes, which just reports a failure.
 */
#include "travel/CES_VzdialPrehlad.h"

#include "travel/CES_VzdialZaznam.h"
#include "travel/FNC_CesImportForm.h"

TCES_VzdialPrehlad::TCES_VzdialPrehlad() {
  Vytvor(TCES_VzdialZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 70)
             .Zoznam(QStringLiteral("odchod"), QStringLiteral("Miesto odchodu"), 200)
             .Zoznam(QStringLiteral("prichod"), QStringLiteral("Miesto príchodu"), 200)
             .Zoznam(QStringLiteral("km"), QStringLiteral("Vzdialenosť v km"), 100));
  RegisterFunkcia(nFunkciaImport, [] { TFNC_CesImportForm::Neimportuj(); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCES_VzdialPrehlad);
