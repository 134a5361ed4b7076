/*
 * Builds the grid of departments from the description of TMAJ_OdboryZaznam and adds the visible
 * columns with captions and widths. The column names must be fields of that description, so one
 * renamed there has to be renamed here too.
 */
#include "assets/cards/MAJ_OdboryPrehlad.h"

#include "assets/cards/MAJ_OdboryZaznam.h"

TMAJ_OdboryPrehlad::TMAJ_OdboryPrehlad() {
  setWindowTitle(QStringLiteral("Číselník odborov"));
  Vytvor(TMAJ_OdboryZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Odbor"), 70)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 200)
             .Zoznam(QStringLiteral("sadzba"), QStringLiteral("Odp. sadzba"), 80)
             .Zoznam(QStringLiteral("doba"), QStringLiteral("Doba odp."), 70)
             .Zoznam(QStringLiteral("prepojenie"), QStringLiteral("Prepojenie na"), 110)
             .Zoznam(QStringLiteral("popis"), QStringLiteral("Popis"), 250));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_OdboryPrehlad);
