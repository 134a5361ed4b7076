#include "accounting/posting/UCT_InternePrehlad.h"

#include "accounting/posting/UCT_InterneZaznam.h"

TUCT_InternePrehlad::TUCT_InternePrehlad() {
  Vytvor(TUCT_InterneZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 250)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 100)
             .Suma()
             .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250)
             .Zoznam(QStringLiteral("cislo_subjektu"))
             .Skryty());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_InternePrehlad);
