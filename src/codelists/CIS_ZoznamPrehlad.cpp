/*
 * Adds the given columns and a hidden record key to the description, then builds the overview from
 * it.
 */
#include "codelists/CIS_ZoznamPrehlad.h"

void TCIS_ZoznamPrehlad::Tabulka(TSYS_ZaznamPopis popis, const QList<TStlpec>& aStlpce) {
  for (const TStlpec& s : aStlpce)
    popis.Zoznam(s.sField, s.sCaption, s.nSirka);
  Vytvor(popis.Zoznam(QStringLiteral("cislo_subjektu")).Skryty());
}
