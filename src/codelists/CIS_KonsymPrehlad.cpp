/*
 * Lists the constant symbols. Titles and widths match the Zoznam entries of
 * TCIS_KonsymForm::Popis; changing one set leaves the other as it was.
 */
#include "codelists/CIS_KonsymPrehlad.h"

#include "codelists/CIS_KonsymForm.h"

TCIS_KonsymPrehlad::TCIS_KonsymPrehlad() {
  Tabulka(TCIS_KonsymForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KonsymPrehlad);
