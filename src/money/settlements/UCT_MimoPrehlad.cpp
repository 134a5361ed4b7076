/*
 * Builds the list on the record's own header description, so captions and formats are kept in one
 * place, and carries the type as a hidden column.
 */
#include "money/settlements/UCT_MimoPrehlad.h"

#include "money/settlements/UCT_MimoZaznam.h"

TUCT_MimoPrehlad::TUCT_MimoPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  Vytvor(TUCT_MimoZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("nazov"), S("Text dokladu"), 240)
             .Zoznam(S("datum"), S("Dátum"), 80)
             .Zoznam(S("suma"), S("Suma"), 110)
             .Zoznam(S("typ")).Skryty());
}

