/*
 * Builds the tax office grid on TCIS_DanUradyForm::Popis(). The columns shown here are fields
 * which that description names, so a new column belongs in both places.
 */
#include "codelists/CIS_DanUradyPrehlad.h"

#include "codelists/CIS_DanUradyForm.h"

TCIS_DanUradyPrehlad::TCIS_DanUradyPrehlad() {
  Tabulka(TCIS_DanUradyForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Číslo"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 250},
           {QStringLiteral("adresa"), QStringLiteral("Adresa"), 200},
           {QStringLiteral("psc"), QStringLiteral("PSČ"), 60},
           {QStringLiteral("mesto"), QStringLiteral("Mesto"), 150},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_DanUradyPrehlad);
