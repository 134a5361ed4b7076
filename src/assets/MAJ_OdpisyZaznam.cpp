/*
 * Describes the columns of ksz.maj_odpisy, one record per card and year of calculation, and
 * registers the record for its form class. The constructor hands the description to the inherited
 * Popis, and the storing itself is left to the base.
 */
#include "assets/MAJ_OdpisyZaznam.h"

TSYS_ZaznamPopis TMAJ_OdpisyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_odpisy"));
  p.Odkaz(QStringLiteral("karta"))
      .Popis(QStringLiteral("Karta"))
      .Stlpec(QStringLiteral("rok_vypoctu"))
      .Popis(QStringLiteral("Rok"))
      .Stlpec(QStringLiteral("sadzba"))
      .Popis(QStringLiteral("Sadzba"))
      .Stlpec(QStringLiteral("u_pozn"))
      .Popis(QStringLiteral("Poznámka"));
  const std::pair<const char*, const char*> aSumy[] = {
      {"zaccena", "Zostatková cena na začiatku roka"}, {"odpis", "Daňový odpis"},
      {"koncena", "Zostatková cena na konci roka"},    {"u_zaccena", "Účtovná zostatková cena na začiatku roka"},
      {"u_odpis", "Účtovný odpis"},                    {"u_koncena", "Účtovná zostatková cena na konci roka"}};
  // The loop gives the six money columns the same Suma marking; their captions carry accents and
  // so need fromUtf8.
  for (const auto& [sStlpec, sPopis] : aSumy)
    p.Stlpec(QString::fromLatin1(sStlpec)).Popis(QString::fromUtf8(sPopis)).Suma();
  return p;
}

TMAJ_OdpisyZaznam::TMAJ_OdpisyZaznam() : TMAJ_OdvodenyZaznam(QStringLiteral("odpisov")) { Popis = PopisTriedy(); }

KOLMAR_REGISTER_ZAZNAM(TMAJ_OdpisyForm, TMAJ_OdpisyZaznam);
