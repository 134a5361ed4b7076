/*
 * Builds the list window of internal documents from the field description the record itself uses,
 * PopisTriedy, and picks seven of its fields as grid columns with caption and width. Because both
 * share one description, a field renamed in the record must be renamed here too.
 */
#include "accounting/posting/UCT_JUInternePrehlad.h"

#include "accounting/posting/UCT_JUInterneZaznam.h"

TUCT_JUInternePrehlad::TUCT_JUInternePrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  setWindowTitle(S("Interne doklady"));
  Vytvor(TUCT_JUInterneZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("nazov"), S("Text dokladu"), 250)
             .Zoznam(S("datum"), S("Dátum"), 80)
             .Zoznam(S("suma_pri"), S("Suma príjmov (+)"), 110)
             .Zoznam(S("suma_vyd"), S("Suma výdavkov (-)"), 110)
             .Zoznam(S("prv_doklad_refer"), S("Prvotný doklad"), 100));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_JUInternePrehlad);
