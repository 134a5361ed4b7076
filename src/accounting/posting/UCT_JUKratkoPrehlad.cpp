/*
 * Builds the asset list by adding columns to the record's own description, so table and links are
 * defined once in TUCT_JUKratkoZaznam, and narrows it to the working year.
 */
#include "accounting/posting/UCT_JUKratkoPrehlad.h"

#include "accounting/posting/UCT_JUKratkoZaznam.h"

TUCT_JUKratkoPrehlad::TUCT_JUKratkoPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  setWindowTitle(S("Krátkodobý majetok"));
  Vytvor(TUCT_JUKratkoZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Por. číslo"), 70)
             .Zoznam(S("nazov"), S("Názov"), 220)
             .Zoznam(S("miesto"), S("Zodpovedné miesto"), 140)
             .Zoznam(S("doklad"), S("Doklad"), 90)
             .Zoznam(S("cena"), S("Vstupná cena"), 90)
             .Zoznam(S("datzar"), S("Dát. zaradenia"), 90)
             .Zoznam(S("datvyr"), S("Dát. vyradenia"), 90)
             .Zoznam(S("dovod"), S("Dôvod vyradenia"), 140)
             .Zoznam(S("utvar_refer"), S("Útvar"), 60)
             .Zoznam(S("okruh_refer"), S("Okruh"), 60));
}

QString TUCT_JUKratkoPrehlad::FGetFilter() {
  // Begins with AND because it extends an existing condition. For the year 2024 an item of 2022
  // retired in 2024 is listed, one retired in 2023 is not, and one never retired stays.
  return QStringLiteral(" AND extract(year FROM ksz.ju_km.datzar) <= :AKTROK: AND (ksz.ju_km.datvyr IS NULL "
                        "OR extract(year FROM ksz.ju_km.datvyr) >= :AKTROK:)");
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_JUKratkoPrehlad);
