#include "codelists/money/CIS_MenaPrehlad.h"

#include "codelists/money/CIS_MenaForm.h"

TCIS_MenaPrehlad::TCIS_MenaPrehlad() {
  Tabulka(TCIS_MenaForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód meny"), 70},
           {QStringLiteral("nazov"), QStringLiteral("Názov meny"), 220},
           {QStringLiteral("krajina"), QStringLiteral("Krajina"), 200},
           {QStringLiteral("mnozstvo"), QStringLiteral("Počet meny"), 80}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_MenaPrehlad);
