/*
 * Describes a stored currency and guards its number of units. Code and name are declared as
 * required in the description, while the units are preset and checked in code.
 */
#include "codelists/money/CIS_MenaZaznam.h"

TSYS_ZaznamPopis TCIS_MenaZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.cudzie_meny"))
      .Stlpce({QStringLiteral("krajina"), QStringLiteral("mnozstvo")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód meny je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov meny je povinný údaj !"), true)
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód meny"), 70)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov meny"), 220)
      .Zoznam(QStringLiteral("krajina"), QStringLiteral("Krajina"), 200)
      .Zoznam(QStringLiteral("mnozstvo"), QStringLiteral("Počet meny"), 80);
}

TCIS_MenaZaznam::TCIS_MenaZaznam() { Popis = PopisTriedy(); }

bool TCIS_MenaZaznam::FAfterReset() {
  // Starts with one unit, so a currency quoted per single unit passes the check below without
  // further typing.
  Pole("mnozstvo").SetAsInteger(1);
  return true;
}

bool TCIS_MenaZaznam::FKontrola() {
  // Zero and negative numbers are both refused: zero would make a conversion divide by zero.
  if (Pole("mnozstvo").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Počet meny je povinný údaj !"), QStringLiteral("mnozstvo"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_MenaForm, TCIS_MenaZaznam);
