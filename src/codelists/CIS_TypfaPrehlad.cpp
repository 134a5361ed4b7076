#include "codelists/CIS_TypfaPrehlad.h"

TCIS_TypfaPrehlad::TCIS_TypfaPrehlad() {
  Tabulka(QStringLiteral("ksz.typ_faktury"),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_TypfaPrehlad);
