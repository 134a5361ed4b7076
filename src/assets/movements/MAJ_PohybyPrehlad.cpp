/*
 * Lists the movement kinds by adding grid columns to the field description of the record, so the
 * list and the record share one set of choices.
 */
#include "assets/movements/MAJ_PohybyPrehlad.h"

#include "assets/movements/MAJ_PohybyZaznam.h"

TMAJ_PohybyPrehlad::TMAJ_PohybyPrehlad() {
  setWindowTitle(QStringLiteral("Číselník pohybov"));
  TSYS_ZaznamPopis p = TMAJ_PohybyZaznam::PopisTriedy();
  p.Zoznam(QStringLiteral("refer"), QStringLiteral("Pohyb"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov pohybu"), 200)
      .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 180)
      .Zoznam(QStringLiteral("predaj"), QStringLiteral("Predaj"), 50);
  // The names polozka1 to polozka4 must match those PopisTriedy builds in its own loop.
  for (int i = 1; i <= 4; ++i)
    p.Zoznam(QStringLiteral("polozka%1").arg(i), QStringLiteral("Položka %1").arg(i), 130);
  Vytvor(p.Zoznam(QStringLiteral("uctovny"), QStringLiteral("Účtovný"), 60));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_PohybyPrehlad);
