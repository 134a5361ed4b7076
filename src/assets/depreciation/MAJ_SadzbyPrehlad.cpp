/*
 * Lists the depreciation groups in a grid, starting from the record's own description and adding
 * the list columns, so the table is named in one place; the R headings show r1 to r3, the
 * straight-line figures, and the Z headings z1 to z3.
 */
#include "assets/depreciation/MAJ_SadzbyPrehlad.h"

#include "assets/depreciation/MAJ_SadzbyZaznam.h"

TMAJ_SadzbyPrehlad::TMAJ_SadzbyPrehlad() {
  setWindowTitle(QStringLiteral("Odpisové skupiny"));
  Vytvor(TMAJ_SadzbyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Skupina"), 70)
             .Zoznam(QStringLiteral("doba"), QStringLiteral("Doba odp."), 70)
             .Zoznam(QStringLiteral("r1"), QStringLiteral("R - 1. rok"), 80)
             .Zoznam(QStringLiteral("r2"), QStringLiteral("R - ďalšie roky"), 100)
             .Zoznam(QStringLiteral("r3"), QStringLiteral("R - ZVC"), 70)
             .Zoznam(QStringLiteral("z1"), QStringLiteral("Z - 1. rok"), 80)
             .Zoznam(QStringLiteral("z2"), QStringLiteral("Z - ďalšie roky"), 100)
             .Zoznam(QStringLiteral("z3"), QStringLiteral("Z - ZVC"), 70));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_SadzbyPrehlad);
