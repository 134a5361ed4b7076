/*
 * Builds the grid of compensation documents by adding five columns to the record's own description
 * and handing the result to Vytvor.
 */
#include "money/settlements/UCT_KompPrehlad.h"

#include "money/settlements/UCT_KompZaznam.h"

TUCT_KompPrehlad::TUCT_KompPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  Vytvor(TUCT_KompZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("nazov"), S("Text dokladu"), 240)
             .Zoznam(S("datum"), S("Dátum"), 80)
             .Zoznam(S("suma"), S("Suma"), 110));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_KompPrehlad);
