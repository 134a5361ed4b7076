/*
 * Lists machines from the record's own description, to which it adds the grid columns, and narrows
 * the rows by the year of retirement.
 */
#include "codelists/units/CIS_StrojePrehlad.h"

#include "codelists/units/CIS_StrojeZaznam.h"

TCIS_StrojePrehlad::TCIS_StrojePrehlad() {
  Vytvor(TCIS_StrojeZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 80)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
             .Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 70)
             .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 70)
             .Zoznam(QStringLiteral("majetok"), QStringLiteral("V majetku"), 70)
             .Zoznam(QStringLiteral("vyradeny"), QStringLiteral("Vyradený"), 70));
}

QString TCIS_StrojePrehlad::FGetFilter() {
  // With working year 2024, vyradeny 2024 or 2025 is listed and 2023 is not; 0 and null both mean
  // not retired and pass through the second test.
  return QStringLiteral(" AND ((coalesce(ksz.stroje.vyradeny, 0) >= :AKTROK:) OR (coalesce(ksz.stroje.vyradeny, 0) = 0))");
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_StrojePrehlad);
