#include "codelists/CIS_OkruhPrehlad.h"

TCIS_OkruhPrehlad::TCIS_OkruhPrehlad() {
  Tabulka(QStringLiteral("ksz.okruh_cinnosti"), {{QStringLiteral("refer"), QStringLiteral("Kód"), 70},
                                                 {QStringLiteral("nazov"), QStringLiteral("Názov"), 300},
                                                 {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_OkruhPrehlad);
