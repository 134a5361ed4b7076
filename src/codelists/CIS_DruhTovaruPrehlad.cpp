/*
 * Lists the kinds of goods by code and name, on the record description of their form class.
 */
#include "codelists/CIS_DruhTovaruPrehlad.h"

#include "codelists/CIS_DruhTovaruForm.h"

TCIS_DruhTovaruPrehlad::TCIS_DruhTovaruPrehlad() {
  Tabulka(TCIS_DruhTovaruForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 120},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 350}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_DruhTovaruPrehlad);
