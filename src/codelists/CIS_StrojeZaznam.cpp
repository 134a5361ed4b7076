/*
 * Gives code that works without a form the same machine record as TCIS_StrojeForm, with the same
 * starting values.
 */
#include "codelists/CIS_StrojeZaznam.h"

// Repeats the columns, links and messages of TCIS_StrojeForm::Popis, so a change to either has to
// be made in both.
TSYS_ZaznamPopis TCIS_StrojeZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.stroje"))
      .Stlpce({QStringLiteral("pracovnik"), QStringLiteral("majetok"), QStringLiteral("vyradeny")})
      .Odkaz(QStringLiteral("utvar"))
      .Odkaz(QStringLiteral("okruh"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód stroja je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov stroja je povinný údaj !"));
}

TCIS_StrojeZaznam::TCIS_StrojeZaznam() { Popis = PopisTriedy(); }

bool TCIS_StrojeZaznam::FAfterReset() {
  Pole("vyradeny").SetAsInteger(0);
  Pole("majetok").SetAsString(QStringLiteral("N"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_StrojeForm, TCIS_StrojeZaznam);
