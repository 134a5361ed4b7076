/*
 * Builds the list of invoice types from the form's own description and gives its columns, captions
 * and widths here.
 */
#include "codelists/CIS_TypfaPrehlad.h"

#include "codelists/CIS_TypfaForm.h"

TCIS_TypfaPrehlad::TCIS_TypfaPrehlad() {
  Tabulka(TCIS_TypfaForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_TypfaPrehlad);
