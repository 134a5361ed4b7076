/*
 * Builds the list of invoice texts from the description held by TCIS_TextyZaznam, not by the form,
 * and adds the default flag and the text itself.
 */
#include "codelists/CIS_TextyPrehlad.h"

#include "codelists/CIS_TextyZaznam.h"

TCIS_TextyPrehlad::TCIS_TextyPrehlad() {
  Tabulka(TCIS_TextyZaznam::PopisTriedy(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 250},
           {QStringLiteral("predvoleny"), QStringLiteral("Predvolený"), 70},
           {QStringLiteral("riadky"), QStringLiteral("Text"), 350}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_TextyPrehlad);
