#include "codelists/CIS_DruhTovaruPrehlad.h"

TCIS_DruhTovaruPrehlad::TCIS_DruhTovaruPrehlad() {
  Tabulka(QStringLiteral("ksz.druh_tovaru"),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 120},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 350}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_DruhTovaruPrehlad);
