/*
 * Describes a dictionary expression as one header row in ksz.slovnik_hlavicka with its
 * translations as lines in ksz.slovnik_polozka, and sets the values a fresh header and a fresh
 * line start with. The constructor assigns both descriptions, while PopisTriedy gives the header's
 * alone and needs no instance.
 */
#include "codelists/dictionary/SYS_SlovnikZaznam.h"

TSYS_ZaznamPopis TSYS_SlovnikZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.slovnik_hlavicka"))
      .Stlpec(QStringLiteral("vyraz"))
      .Popis(QStringLiteral("Výraz v slovenčine"));
}

const TSYS_ComboColumn& TSYS_SlovnikZaznam::Jazyky() {
  // Built on the first call and shared by later ones, so the returned reference stays valid after
  // the call.
  static const TSYS_ComboColumn c{{{QStringLiteral("EN"), QStringLiteral("EN - Anglický")},
                                   {QStringLiteral("MA"), QStringLiteral("MA - Maďarský")},
                                   {QStringLiteral("CZ"), QStringLiteral("CZ - Český")},
                                   {QStringLiteral("NE"), QStringLiteral("NE - Nemecký")},
                                   {QStringLiteral("FR"), QStringLiteral("FR - Francúzsky")}}};
  return c;
}

TSYS_SlovnikZaznam::TSYS_SlovnikZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.slovnik_polozka"))
                     .Stlpec(QStringLiteral("jazyk"))
                     .Popis(QStringLiteral("Jazyk"))
                     .Povinny(QStringLiteral("Jazyk je povinný údaj !"), true)
                     .Volby(Jazyky())
                     .Stlpec(QStringLiteral("preklad"))
                     .Popis(QStringLiteral("Preklad"));
}

bool TSYS_SlovnikZaznam::FAfterReset() {
  Pole("vyraz").SetAsString(QString());
  return true;
}

bool TSYS_SlovnikZaznam::FAfterResetPolozka() {
  // The preset language has to be one of the codes Jazyky() lists, since the column takes its
  // choices from there.
  Polozka.FieldByName(QStringLiteral("jazyk")).SetAsString(QStringLiteral("EN"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TSYS_SlovnikForm, TSYS_SlovnikZaznam);
