/*
 * Sets up the grid of customs tariff entries on the record description of their form class, so
 * that both work on the same table, and gives each column its caption and width.
 */
#include "codelists/CIS_ColnySadzobnikPrehlad.h"

#include "codelists/CIS_ColnySadzobnikForm.h"

TCIS_ColnySadzobnikPrehlad::TCIS_ColnySadzobnikPrehlad() {
  Tabulka(TCIS_ColnySadzobnikForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 120},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 80},
           {QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 80},
           {QStringLiteral("popis"), QStringLiteral("Popis"), 300}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_ColnySadzobnikPrehlad);
