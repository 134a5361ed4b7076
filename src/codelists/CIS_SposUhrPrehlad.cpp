/*
 * Builds the list of payment methods from the description the record form uses, so both name the
 * table and its columns in one place.
 */
#include "codelists/CIS_SposUhrPrehlad.h"

#include "codelists/CIS_SposUhrForm.h"

TCIS_SposUhrPrehlad::TCIS_SposUhrPrehlad() {
  Tabulka(TCIS_SposUhrForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamky"), QStringLiteral("Poznámky"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_SposUhrPrehlad);
