/*
 * Describes the department record once for both its constructor and the overview: the table, the
 * required code and name, and the choices of the link.
 */
#include "assets/cards/MAJ_OdboryZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"

// SYS_ComboBoxStyle is used through its global pointer, so it must exist before the first call. A
// new record starts with the link "X", and the rate is formatted with one decimal place.
TSYS_ZaznamPopis TMAJ_OdboryZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_odbory"))
      .Stlpce({QStringLiteral("doba"), QStringLiteral("popis")})
      .Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Odbor"))
      .Povinny(QStringLiteral("Odbor je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Popis(QStringLiteral("Názov"))
      .Povinny(QStringLiteral("Názov je povinný údaj !"), true)
      .Stlpec(QStringLiteral("sadzba"))
      .Popis(QStringLiteral("Ročná odpisová sadzba"))
      .Format(QStringLiteral("0.0"))
      .Stlpec(QStringLiteral("prepojenie"))
      .Popis(QStringLiteral("Prepojenie na"))
      .Predvolena(QStringLiteral("X"))
      .Volby(SYS_ComboBoxStyle->DC_OdboryPrepojenie());
}

TMAJ_OdboryZaznam::TMAJ_OdboryZaznam() { Popis = PopisTriedy(); }

KOLMAR_REGISTER_ZAZNAM(TMAJ_OdboryForm, TMAJ_OdboryZaznam);
