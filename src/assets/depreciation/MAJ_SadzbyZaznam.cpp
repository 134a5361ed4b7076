/*
 * Describes the table of depreciation groups once, both for the record, which takes it in its
 * constructor, and for the overview, which adds its list columns to it.
 */
#include "assets/depreciation/MAJ_SadzbyZaznam.h"

TSYS_ZaznamPopis TMAJ_SadzbyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_odpisove_sadzby"));
  p.Pole(QStringLiteral("refer")).Popis(QStringLiteral("Odpisová skupina"));
  // The captions repeat for r and z, so the column name alone tells them apart.
  const std::pair<const char*, const char*> aStlpce[] = {
      {"doba", "Doba odpisovania"}, {"r1", "v 1. roku"}, {"r2", "v ďalších rok."}, {"r3", "pre ZVC"},
      {"z1", "v 1. roku"},          {"z2", "v ďalších rok."}, {"z3", "pre ZVC"}};
  // The period and the figures are whole numbers, shown and typed without decimals.
  for (const auto& [sStlpec, sPopis] : aStlpce)
    p.Stlpec(QString::fromLatin1(sStlpec)).Popis(QString::fromUtf8(sPopis)).Format(QStringLiteral("0"));
  return p;
}

TMAJ_SadzbyZaznam::TMAJ_SadzbyZaznam() { Popis = PopisTriedy(); }

KOLMAR_REGISTER_ZAZNAM(TMAJ_SadzbyForm, TMAJ_SadzbyZaznam);
