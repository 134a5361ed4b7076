/*
 * Lists the stock cards with the columns PopisTriedy itself defines, and answers the import
 * function with an error message instead of running it.
 */
#include "accounting/posting/UCT_JUKartyPrehlad.h"

#include "accounting/posting/UCT_JUKartyZaznam.h"
#include "system/core/runtime/SYS_Error.h"

TUCT_JUKartyPrehlad::TUCT_JUKartyPrehlad() {
  setWindowTitle(QStringLiteral("Skladové karty"));
  Vytvor(TUCT_JUKartyZaznam::PopisTriedy());
  RegisterFunkcia(nFunkciaImport, [] { SYS_Error->SetFail(QStringLiteral("Tento import nie je podporovaný !")); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_JUKartyPrehlad);
