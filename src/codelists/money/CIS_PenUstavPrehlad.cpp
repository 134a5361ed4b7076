/*
 * Builds the bank grid from the record description of the bank form and adds four captioned
 * columns with their widths, so both read the same fields.
 */
#include "codelists/money/CIS_PenUstavPrehlad.h"

#include "codelists/money/CIS_PenUstavForm.h"

TCIS_PenUstavPrehlad::TCIS_PenUstavPrehlad() {
  Tabulka(TCIS_PenUstavForm::Popis(),
          {{QStringLiteral("refer"), QStringLiteral("Kód"), 60},
           {QStringLiteral("nazov"), QStringLiteral("Názov"), 250},
           {QStringLiteral("swift"), QStringLiteral("SWIFT"), 100},
           {QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200}});
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_PenUstavPrehlad);
