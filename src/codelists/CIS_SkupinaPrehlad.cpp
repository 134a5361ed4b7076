/*
 * Builds the list of partner groups from the record description supplied by TCIS_SkupinaForm,
 * showing number, name and note in that order.
 */
#include "codelists/CIS_SkupinaPrehlad.h"

#include "codelists/CIS_SkupinaForm.h"

TCIS_SkupinaPrehlad::TCIS_SkupinaPrehlad() {
  Tabulka(TCIS_SkupinaForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Číslo"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_SkupinaPrehlad);
