/*
 * Lists the activities in three columns, passing Tabulka a record description together with the
 * field, title and width of each column.
 */
#include "codelists/CIS_OkruhPrehlad.h"

#include "codelists/CIS_OkruhForm.h"

TCIS_OkruhPrehlad::TCIS_OkruhPrehlad() {
  Tabulka(TCIS_OkruhForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 70},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_OkruhPrehlad);
