#include "codelists/CIS_SposUhrPrehlad.h"

TCIS_SposUhrPrehlad::TCIS_SposUhrPrehlad() {
  Tabulka(QStringLiteral("ksz.sposob_uhrady"),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
           {QStringLiteral("poznamky"), QStringLiteral("Poznámky"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_SposUhrPrehlad);
