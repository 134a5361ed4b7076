/*
 * Sets up the currency overview from the record's description, passing the columns with their
 * titles and widths explicitly.
 */
#include "codelists/money/CIS_MenaPrehlad.h"

#include "codelists/money/CIS_MenaZaznam.h"

TCIS_MenaPrehlad::TCIS_MenaPrehlad() {
  Tabulka(TCIS_MenaZaznam::PopisTriedy(),
          {{QStringLiteral("refer"), QStringLiteral("Kód meny"), 70},
           {QStringLiteral("nazov"), QStringLiteral("Názov meny"), 220},
           {QStringLiteral("krajina"), QStringLiteral("Krajina"), 200},
           {QStringLiteral("mnozstvo"), QStringLiteral("Počet meny"), 80}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_MenaPrehlad);
